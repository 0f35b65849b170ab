#pragma once
// The backup window: copies the live database to a file named by the user in the folder opened in its
// lists, and remembers the last backup's path, date and time (settings section "Settings"); a record that
// cannot be written is said after the backup's success.
// "Make a New Folder" hands the opened folder over to frmMkDir.

#include "platform/forms/Form.h"

class frmBackup : public forms::Form {
    FORM(frmBackup)
public:
    frmBackup();

    CONTROL(Frame, fra_back);
    CONTROL(DriveListBox, Drive1);
    CONTROL(DirListBox, Dir1);
    CONTROL(FileListBox, File1);
    CONTROL(Label, Label6);
    CONTROL(TextBox, Text1);  // the backup's name
    CONTROL(Label, Label7);
    CONTROL(CommandButton, cmdSave);
    CONTROL(Label, Label1);
    CONTROL(CommandButton, cmdCancel);
    CONTROL(Label, Label2);
    CONTROL(Label, Label3);
    CONTROL(Label, Label5);  // status line
    CONTROL(CommandButton, cmdMKDir);
    CONTROL(Frame, fra_last);
    CONTROL(Label, lbl_Date);
    CONTROL(Label, lbl_lastdate);
    CONTROL(Label, lbl_time);
    CONTROL(Label, lbl_lasttime);
    CONTROL(Label, lbl_apath);
    CONTROL(Label, lbl_path);

    EVENT(Form_Load)();
    EVENT(Text1_Change)();
    EVENT(Drive1_Change)();
    EVENT(Dir1_Change)();
    EVENT(Dir1_Click)();
    EVENT(cmdSave_Click)();
    EVENT(cmdCancel_Click)();
    EVENT(cmdMKDir_Click)();

private:
    bool mayWrite(const QString& destination, const QString& source);
    void endFailedAttempt();
};
