#pragma once
// The record grid over the current database ("View All"): its pick shows the teacher in the main window
// and switches "Update" off. A pick is refused while the main window adds or edits a record.

#include "families/RecordGrid.h"

class frmView : public records::RecordGrid {
    FORM(frmView)
public:
    CONTROL(Grid, DG1);

protected:
    const records::RecordGridSetup& setup() const override;
};
