#pragma once
// Bank summary "Banks Details (Summary)": one A4 portrait page with the month's 18 payee totals and
// the Full Amount. Nothing is bound to a field; every amount is a caption set at run time:
//   Section4: Label29 (school name), Label30 (address), Label32 (pay year), Label33 (pay month);
//   Section1: the amount labels (Label15 ... Label50 as the payees list them) and Label28 (Full Amount).
// The amount labels show a blank until the first computation writes them.

#include "summaries/Layouts.h"

report::Layout layoutDR19();
