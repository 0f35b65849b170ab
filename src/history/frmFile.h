#pragma once
// The backup file chooser: drive, folder and file lists over the ".mdb" files (from the first change of
// folder on, only those whose names begin with "2"), the path box, and "Load File", which opens the
// chosen file in the history viewer and closes the chooser.

#include "platform/forms/Form.h"

class frmFile : public forms::Form {
    FORM(frmFile)
public:
    CONTROL(Shape, Shape1);
    CONTROL(Label, Label1);
    CONTROL(Label, Label2);
    CONTROL(DriveListBox, Drive1);
    CONTROL(DirListBox, Dir1);
    CONTROL(FileListBox, File1);
    CONTROL(TextBox, txtFName);  // the chosen file's full path; the user may edit it
    CONTROL(CommandButton, cmdLoadFile);
    CONTROL(CommandButton, Command2);  // "Exit"

    EVENT(Form_Load)();
    EVENT(Drive1_Change)();
    EVENT(Dir1_Change)();
    EVENT(Dir1_Click)();
    EVENT(File1_Click)();
    EVENT(File1_DblClick)();
    EVENT(cmdLoadFile_Click)();
    EVENT(Command2_Click)();

private:
    void loadChosenFile();
};
