#pragma once
// The twelve branch cities of table Bank: a box of frmFull's "Deposit Branch" panel each, stored by
// column name, read by position.

#include <array>

namespace summaries {

struct BranchCity {
    const char* box;      // frmFull's text box
    const char* column;   // column of table Bank
    int position;         // its position in the row
    const char* caption;  // caption in the panel
    int top;              // the box's top in the panel (twips)
};

// In the order the panel locks and "Apply" stores them.
inline constexpr std::array<BranchCity, 12> BranchCities{{
    {"txtCB", "CB", 1, "Comm Bank", 960},
    {"txtRB", "RB", 2, "Rural Bank", 1395},
    {"txtBOC", "BOC", 3, "BOC", 1830},
    {"txtPB", "PB", 4, "People's Bank", 2265},
    {"txtSB", "SB", 5, "Seylan Bank", 2700},
    {"txtNSB", "NSB", 6, "NSB", 3135},
    {"txtRDB", "RDB", 7, "Regional DB", 3570},
    {"txtSam", "SAM", 8, "Sampath Bank", 4005},
    {"txtGS", "GS", 9, "Gurusetha", 5760},
    {"txtHNB", "HNB", 10, "HNB", 4455},
    {"txtDFCC", "DFCC", 17, "DFCC", 4890},
    {"txtNT", "NT", 18, "Nation Trust", 5325},
}};

}  // namespace summaries
