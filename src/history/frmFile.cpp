#include "history/frmFile.h"

#include "history/frmMain11.h"
#include "platform/forms/FolderChain.h"

const forms::Design& frmFile::design() const {
    using namespace forms;
    static const Design d{"mdb Search", 3840, 6045, WindowProps().center().borderless().back(QColor(224, 224, 224)), {
        Ctl{K::Shape, "Shape1", "", 120, 120, 3495, 5775}.shape(0).borderWidth(3).borderColor(QColor(192, 0, 0)),
        Ctl{K::Label, "Label1", "Select your Salary Database ", 480, 240, 3015, 255}
            .bold().size(9.75).fore("#0000ff").center(),
        Ctl{K::Label, "Label2", "Ex. 2009-January.mdb", 600, 480, 2655, 255}.bold().size(9.75).fore("#ff0000").center(),
        Ctl{K::DriveListBox, "Drive1", "", 480, 840, 2895, 315}.tab(1),
        Ctl{K::DirListBox, "Dir1", "", 480, 1200, 2895, 1665}.tab(2),
        Ctl{K::FileListBox, "File1", "", 480, 2880, 2895, 1845}.tab(3),
        Ctl{K::TextBox, "txtFName", "", 480, 4800, 2895, 375}.tab(4),
        Ctl{K::CommandButton, "cmdLoadFile", "Load File", 480, 5280, 1215, 375}.bold().tab(0),
        Ctl{K::CommandButton, "Command2", "Exit", 2640, 5280, 735, 375}.bold().tab(5),
    }};
    return d;
}

void frmFile::Form_Load() {
    File1->setPattern(QStringLiteral("*.mdb"));
    cmdLoadFile->setEnabled(false);
}

void frmFile::Drive1_Change() { forms::FolderChain(Drive1, Dir1, File1).driveChanged(); }

// From the first change of folder on, only backups named after their year are listed.
void frmFile::Dir1_Change() {
    forms::FolderChain(Drive1, Dir1, File1).folderChanged();
    File1->setPattern(QStringLiteral("2*.mdb"));
}

void frmFile::Dir1_Click() { txtFName->setText(QString()); }

void frmFile::File1_Click() {
    txtFName->setText(File1->Path() + QLatin1Char('/') + File1->FileName());
    cmdLoadFile->setEnabled(true);
}

void frmFile::File1_DblClick() { loadChosenFile(); }
void frmFile::cmdLoadFile_Click() { loadChosenFile(); }

// The viewer opens the path box's file afresh (a failure has said why); the chooser closes either way.
void frmFile::loadChosenFile() {
    frmMain11::OpenBackup(txtFName->Text());
    Unload();
}

void frmFile::Command2_Click() { Unload(); }
