#include "history/frmBackup.h"

#include "history/HeldBackup.h"
#include "history/Resources.h"
#include "history/frmFull22.h"
#include "history/frmMain11.h"
#include "history/frmView2.h"
#include "history/frmMkDir.h"
#include "platform/db/Backup.h"
#include "platform/forms/FolderChain.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Settings.h"
#include "platform/vb/Format.h"

namespace {
const QString Section = QStringLiteral("Settings");
const QString Title = QStringLiteral("Backup");

// Why a typed name cannot name a file in the chosen folder; empty when it can.
QString nameProblem(const QString& name) {
    if (name.contains(QLatin1Char('/')))
        return QStringLiteral("The backup name \"%1\" holds \"/\", which would take the backup out of the chosen folder.\n"
                              "Choose a name without it.").arg(name);
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("The backup name holds a control character (a tab or a line break, for example).\n"
                                  "Choose a name without it.");
    return QString();
}
}  // namespace

frmBackup::frmBackup() { history::initResources(); }

const forms::Design& frmBackup::design() const {
    using namespace forms;
    // Labels bold 8.25 points, frame captions 9.75 regular, the name box bold 9.75.
    static const Design d{"", 6555, 6630, WindowProps().center().borderless(), {
        Ctl{K::Frame, "fra_back", "", 0, 0, 6495, 4575}.back("#ffffe1").size(9.75),
        Ctl{K::DriveListBox, "Drive1", "", 240, 480, 3015, 315}.in("fra_back").size(8.25).tip("Select diskdrive"),
        Ctl{K::DirListBox, "Dir1", "", 240, 840, 3015, 1890}.in("fra_back").size(8.25).tip("Select folder"),
        Ctl{K::FileListBox, "File1", "", 240, 2760, 3015, 1005}.in("fra_back").bold().size(8.25).pattern("*.mdb"),
        Ctl{K::Label, "Label6", "File Name", 3840, 600, 975, 255}.in("fra_back").bold().size(8.25),
        Ctl{K::TextBox, "Text1", "", 3840, 840, 2295, 360}.in("fra_back").bold().size(9.75),
        Ctl{K::Label, "Label7", "Ex. 2009-December", 3840, 1200, 2295, 255}
            .in("fra_back").bold().size(8.25).fore("#ff0000").center(),
        Ctl{K::CommandButton, "cmdSave", "", 3840, 1800, 1095, 615}
            .in("fra_back").tip("Backup").picture(":/history/backup.png").back("#c0c0ff").handPointer(),
        Ctl{K::Label, "Label1", "Backup", 3840, 2520, 1095, 255}.in("fra_back").bold().size(8.25).center(),
        Ctl{K::CommandButton, "cmdCancel", "", 5040, 1800, 1095, 615}
            .in("fra_back").tip("Cancel").picture(":/history/cancel.png").back("#c0c0ff").handPointer(),
        Ctl{K::Label, "Label2", "Cancel", 5040, 2520, 1095, 255}.in("fra_back").bold().size(8.25).center(),
        Ctl{K::Label, "Label3", "See the details of last backup", 3600, 3000, 2895, 255}
            .in("fra_back").bold().size(8.25).fore("#0000ff").center(),
        Ctl{K::Label, "Label5", "", 2640, 4080, 3735, 255}.in("fra_back").bold().size(8.25).fore("#006400").center(),
        Ctl{K::CommandButton, "cmdMKDir", "Make a New Folder", 720, 3960, 1815, 375}.size(8.25),
        Ctl{K::Frame, "fra_last", "Last backup", 0, 4560, 6495, 2055}.size(9.75).fore("#800000"),
        Ctl{K::Label, "lbl_Date", "Date   :", 240, 360, 855, 255}.in("fra_last").bold().size(8.25).fore("#000080"),
        Ctl{K::Label, "lbl_lastdate", "", 1080, 360, 2775, 255}.in("fra_last").bold().size(8.25).fore("#800080"),
        Ctl{K::Label, "lbl_time", "Time   :", 240, 720, 975, 255}.in("fra_last").bold().size(8.25).fore("#000080"),
        Ctl{K::Label, "lbl_lasttime", "", 1080, 720, 2535, 255}.in("fra_last").bold().size(8.25).fore("#800080"),
        Ctl{K::Label, "lbl_apath", "Path   :", 240, 1080, 855, 255}.in("fra_last").bold().size(8.25).fore("#000080"),
        Ctl{K::Label, "lbl_path", "", 1080, 1080, 5295, 495}.in("fra_last").bold().size(8.25).fore("#800080").wrap(),
    }};
    return d;
}

void frmBackup::Form_Load() {
    const QString path = sys::GetSetting(Section, QStringLiteral("BackupPath"));
    if (!path.isEmpty()) {
        lbl_path->setCaption(path);
        lbl_lastdate->setCaption(sys::GetSetting(Section, QStringLiteral("BackupDate")));
        lbl_lasttime->setCaption(sys::GetSetting(Section, QStringLiteral("BackupTime")));
    } else {
        lbl_path->setCaption(QStringLiteral("No Backup made previously"));
        lbl_lastdate->setCaption(QStringLiteral(" "));
        lbl_lasttime->setCaption(QStringLiteral(" "));
    }
    cmdSave->setEnabled(false);
    cmdMKDir->setEnabled(false);
    Text1->setText(QStringLiteral("20"));
}

// Backup is offered exactly while the name, without its outer blanks, has more than two characters.
void frmBackup::Text1_Change() { cmdSave->setEnabled(Text1->Text().trimmed().size() > 2); }

void frmBackup::Drive1_Change() { forms::FolderChain(Drive1, Dir1, File1).driveChanged(); }
void frmBackup::Dir1_Change() { forms::FolderChain(Drive1, Dir1, File1).folderChanged(); }
void frmBackup::Dir1_Click() { cmdMKDir->setEnabled(true); }

void frmBackup::cmdSave_Click() {
    cmdSave->setEnabled(false);
    const QDateTime now = sys::Now();
    const QString date = vb::Format(now, QStringLiteral("dd, mmm, yyyy"));
    const QString time = vb::Format(now, QStringLiteral("hh:mm:ss AM/PM"));
    if (const QString problem = nameProblem(Text1->Text()); !problem.isEmpty()) {
        forms::MsgBox(problem, forms::vbExclamation, Title);
        endFailedAttempt();
        return;
    }
    const QString destination = File1->Path() + QLatin1Char('/') + Text1->Text() + QStringLiteral(".mdb");
    const QString source = sys::databasePath();
    if (!mayWrite(destination, source)) {
        endFailedAttempt();
        return;
    }

    Label5->setCaption(QStringLiteral("Please Wait, Backup in Progress..."));
    Label5->repaint();
    try {
        db::BackupDatabase(source, destination);
    } catch (const vb::Error& e) {
        endFailedAttempt();
        forms::report({.what = QStringLiteral("The backup could not be made.\n\nFile: ") + destination,
                       .why = e.description(), .title = Title, .icon = forms::vbCritical,
                       .between = QStringLiteral("\nReason: ")});
        return;
    }

    const QString notKept = sys::SaveSettings(Section, {{QStringLiteral("BackupPath"), destination},
                                                         {QStringLiteral("BackupDate"), date},
                                                         {QStringLiteral("BackupTime"), time}});
    cmdSave->setEnabled(true);
    forms::MsgBox(QStringLiteral("All data BackUp Succcessfully on disk"), forms::vbInformation, Title);
    if (!notKept.isEmpty())
        forms::report({.what = QStringLiteral("The backup %1 was made, but it could not be recorded as the last backup.")
                                   .arg(destination),
                       .why = notKept, .title = Title, .icon = forms::vbExclamation,
                       .after = QStringLiteral("This window will go on showing the backup recorded before it as the last.")});
    Unload();
}

// The live database and a backup open in the history windows are never a destination; an existing file is
// replaced only on Yes.
bool frmBackup::mayWrite(const QString& destination, const QString& source) {
    if (sys::sameFile(destination, source)) {
        forms::MsgBox(QStringLiteral("%1\nis the program's own database. Choose another folder or name for the backup.")
                          .arg(destination),
                      forms::vbExclamation, Title);
        return false;
    }
    // The history windows read the backup they show again (moves, searches, a pick): a new file under
    // them would mix its rows with the old ones on the screen.
    const bool historyOpen =
        forms::isLoaded<frmMain11>() || forms::isLoaded<frmView2>() || forms::isLoaded<frmFull22>();
    if (historyOpen && sys::sameFile(destination, history::heldBackupPath())) {
        forms::MsgBox(QStringLiteral("The backup %1 is open in the history windows.\nClose them, then make the backup again.")
                          .arg(destination),
                      forms::vbExclamation, Title);
        return false;
    }
    return forms::replaceAsked(destination, Title);
}

void frmBackup::endFailedAttempt() {
    Label5->setCaption(QString());
    cmdSave->setEnabled(true);
}

void frmBackup::cmdCancel_Click() { Unload(); }

void frmBackup::cmdMKDir_Click() {
    const QString folder = Dir1->Path();
    forms::form<frmMkDir>()->Show();
    forms::form<frmMkDir>()->Text1->setText(folder);
    Unload();
    forms::form<frmMkDir>()->Text2->SetFocus();
}
