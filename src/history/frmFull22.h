#pragma once
// The column totals of the backup file the history viewer holds: the same 34 sums, five groups and
// Label2 as "Full Details", read from the backup, read-only, with the stored Total kept. Borderless;
// "Exit" is the only way to close it. No report menu, panels, payee totals or branch cities.

#include "families/ColumnTotals.h"

class frmFull22 : public summaries::ColumnTotals {
    FORM(frmFull22)
public:
    frmFull22();

    CONTROL(Label, Label90);  // "Tarvo - Backup Display"
    CONTROL(Image, Image2);   // the school, in the pay-sheet frame
    CONTROL(Image, Image3);   // the backup sign beside the title

    EVENT(Form_Load)();
    EVENT(Form_Unload)(int& Cancel);  // lets go of the backup file

protected:
    const summaries::ColumnTotalsSetup& setup() const override;
};
