#pragma once
// The twelve branch cities of table Bank: a box of frmFull's "Deposit Branch" panel each, read and
// stored by column name.

#include <array>

namespace summaries {

struct BranchCity {
    const char* box;      // frmFull's text box
    const char* column;   // column of table Bank
    const char* caption;  // caption in the panel
    int top;              // the box's top in the panel (twips)
};

// In the order the panel locks and "Apply" stores them.
inline constexpr std::array<BranchCity, 12> BranchCities{{
    {"txtCB", "CB", "Comm Bank", 960},
    {"txtRB", "RB", "Rural Bank", 1395},
    {"txtBOC", "BOC", "BOC", 1830},
    {"txtPB", "PB", "People's Bank", 2265},
    {"txtSB", "SB", "Seylan Bank", 2700},
    {"txtNSB", "NSB", "NSB", 3135},
    {"txtRDB", "RDB", "Regional DB", 3570},
    {"txtSam", "SAM", "Sampath Bank", 4005},
    {"txtGS", "GS", "Gurusetha", 5760},
    {"txtHNB", "HNB", "HNB", 4455},
    {"txtDFCC", "DFCC", "DFCC", 4890},
    {"txtNT", "NT", "Nation Trust", 5325},
}};

}  // namespace summaries
