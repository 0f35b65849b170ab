#pragma once
// The history viewer: the record screen (records::RecordScreen) over a backup file, read-only. It opens
// on the first teacher of the file that "Load File" chose, shows the backup's own pay month and steps
// through the teachers; every box is locked and nothing is written to the file.
//
//   frmMain11::OpenBackup(path);   // (re)loads the viewer on path and shows it; false when it cannot
//
// A load not started by OpenBackup (the history grid's pick after the viewer was closed) opens the file
// of the last successful load (history::heldBackupPath()).

#include "families/RecordScreen.h"

#include <variant>

class frmMain11 : public records::RecordScreen {
    FORM(frmMain11)
public:
    CONTROL(Label, Label101);           // the backup file on view (hidden under Frame6)
    CONTROL(Label, Label49);            // the number of teachers
    CONTROL(Label, Label91);            // "Records"
    CONTROL(CommandButton, Command3);   // "Exit"
    CONTROL(Label, Label92);            // "Landscape"

    db::Recordset& BackupRecords = rs;  // every SP row of the backup, by teacher number
    db::Recordset BankRecords;          // the backup's Bank row, read once by the load

    EVENT(Form_Load)();
    // Lets go of the backup file (its rows stay for an open preview) and closes the record grid its pick hid.
    EVENT(Form_Unload)(int& Cancel);
    EVENT(Command3_Click)();
    EVENT(cmdView_Click)();      // the backup's record grid
    EVENT(cmdFuDetail_Click)();  // the backup's column totals
    EVENT(txtWelfareLoan_KeyPress)(int& KeyAscii);

    // Loads the viewer afresh on path (a loaded viewer is unloaded first) at its first teacher and shows
    // it. A file that cannot be shown gets a message and leaves the viewer unloaded: false then.
    static bool OpenBackup(const QString& path);

protected:
    const records::RecordScreenSetup& setup() const override;

private:
    struct Opened;
    std::variant<Opened, forms::Failure> openFile(const QString& path);
    void failLoad(const forms::Failure& f);
};
