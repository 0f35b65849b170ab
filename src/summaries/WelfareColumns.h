#pragma once
// The columns the welfare and all-details schedules (DR1, DR6) both open with: pay sheet number,
// title and name, welfare fee and welfare loan.

#include "platform/report/Layout.h"

#include <vector>

namespace summaries {

// Their headings in the page header (two lines high but the first two), then the layout's own.
inline std::vector<report::Control> welfareHeadingsThen(const std::vector<report::Control>& more) {
    using report::label;
    std::vector<report::Control> c{label("Label1", "No", 0, 0, 570, 285),
                                   label("Label2", "Teacher Name", 576, 0, 2580, 285),
                                   label("Label3", "WelFare Fee (Rs.)", 3168, 0, 1005, 570),
                                   label("Label17", "WelFare Loan (Rs.)", 4176, 0, 1155, 570)};
    c.insert(c.end(), more.begin(), more.end());
    return c;
}

// Their fields in the detail band (the title in the report font, amounts right-aligned in "#,##0.00"),
// then the layout's own.
inline std::vector<report::Control> welfareFieldsThen(const std::vector<report::Control>& more) {
    using report::text;
    const QString amounts = QStringLiteral("#,##0.00");
    std::vector<report::Control> c{text("Text1", "PSNo", 0, 0, 570, 285),
                                   text("Text6", "Title", 576, 0, 435, 285).font(report::Font{}),
                                   text("Text2", "Name", 1008, 0, 2595, 285),
                                   text("Text3", "Welfare", 3024, 0, 870, 285).format(amounts).right(),
                                   text("Text7", "WelfareLoan", 3888, 0, 1140, 285).format(amounts).right()};
    c.insert(c.end(), more.begin(), more.end());
    return c;
}

}  // namespace summaries
