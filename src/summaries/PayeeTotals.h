#pragma once
// The 18 payees of the month's money: eleven salary banks, the cheque, no-bank and returned salaries,
// and four funds deducted from the pay. Each has one query on SP, one box of frmFull's "Bank Report"
// panel and one amount label on DR19.

#include "platform/report/Layout.h"

#include <array>

namespace summaries {

struct Payee {
    const char* box;          // frmFull's text box holding the total
    const char* query;        // one row; its values added (Null when every value is Null)
    int line;                 // line of the panel and of DR19, from 0
    const char* option;       // the panel's option of the line (null: the line has none)
    const char* label;        // the panel's caption label
    const char* caption;      // its caption
    const char* reportLabel;  // DR19's amount label in Section1
};

// In the order of computation: Commercial first, Return last.
extern const std::array<Payee, 18> Payees;

// DR19's amount label of a payee, as DR19 lists it written.
constexpr report::Written reportLabelOf(const Payee& p) { return {"Section1", p.reportLabel}; }

// The Full Amount: frmFull's Text19, DR19's Label28; the panel's last line.
constexpr const char* FullAmountBox = "Text19";
constexpr report::Written FullAmountReportLabel{"Section1", "Label28"};

}  // namespace summaries
