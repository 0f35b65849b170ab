#pragma once
// The record grid over the backup the history viewer holds, read-only: its pick shows the teacher in
// the viewer (reloading a closed viewer first) and formats the amounts with the grid's own pass.
// Borderless: "Exit" is the only way to close it.

#include "families/RecordGrid.h"

class frmView2 : public records::RecordGrid {
    FORM(frmView2)
public:
    CONTROL(Grid, DG2);

protected:
    const records::RecordGridSetup& setup() const override;
};
