#pragma once
// Bank summary "Banks Details (Summary)": one A4 portrait page with the month's 18 payee totals and
// the Full Amount. Nothing is bound to a field; every amount is a caption set at run time:
//   Section4: the school's name and address, the pay year and month (below);
//   Section1: the amount labels (Label15 ... Label50 as the payees list them) and Label28 (Full Amount).
// The amount labels show a blank until the first computation writes them.

#include "summaries/Layouts.h"

// The page heading's labels that "Full Details" writes.
namespace summaries {
inline constexpr report::Written DR19School{"Section4", "Label29"}, DR19Address{"Section4", "Label30"},
    DR19Year{"Section4", "Label32"}, DR19Month{"Section4", "Label33"};
}

report::Layout layoutDR19();
