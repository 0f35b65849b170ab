// A failing disk under the writes that matter: "Save" (add and update), "Delete", the pay period's and the
// branch cities' "Apply", and "Backup". Each case fails one file operation under the write (a write, a sync
// or the journal's delete at the commit; for the backup also its rename), checks that the failed call is the
// one named (operation, file and call number, the file told by its path), and checks what the clerk sees: a
// message that says it failed and why, no success, the stored data as it was. The write then succeeds once
// the disk works again.
#include "admin/frmLogin2.h"
#include "history/frmBackup.h"
#include "platform/sys/Files.h"
#include "platform/sys/Settings.h"
#include "summaries/FullDetailsFixture.h"
#include "support/FaultyVfs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using Op = FaultyVfs::Op;
using File = FaultyVfs::File;

struct Fault {
    const char* name;
    std::optional<FaultyVfs::Fault> io;  // a file operation of SQLite
    int renameError;                     // or the rename of the backup's finished copy
    const char* reason;                  // what the message says of it
};

const char* const IoError = "disk I/O error";
const Fault Faults[] = {
    {"JournalWrite", FaultyVfs::Fault{Op::Write, File::Journal}, 0, IoError},
    {"JournalSync", FaultyVfs::Fault{Op::Sync, File::Journal}, 0, IoError},
    {"DatabaseWrite", FaultyVfs::Fault{Op::Write, File::Database}, 0, IoError},
    {"SecondDatabaseWrite", FaultyVfs::Fault{.op = Op::Write, .file = File::Database, .nth = 2}, 0, IoError},
    {"DatabaseSync", FaultyVfs::Fault{Op::Sync, File::Database}, 0, IoError},
    {"CommitDeletesJournal", FaultyVfs::Fault{Op::Delete, File::Journal}, 0, IoError},
    {"DiskFull", FaultyVfs::Fault{.op = Op::Write, .persistent = true, .full = true}, 0, "database or disk is full"},
    {"Rename", std::nullopt, EIO, "Input/output error"},
};

// A file call as the test tells it: "sync of the journal, call 1".
std::string told(Op op, File file, int call) {
    const char* const ops[] = {"write", "sync", "delete"};
    const char* const files[] = {"the database", "the journal", "another file"};
    return std::string(ops[int(op)]) + " of " + files[int(file)] + ", call " + std::to_string(call);
}

QByteArray digest(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.toStdString();
        return "<unread>";
    }
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
}

// One case: a write (index in IoFaultTest::writes()) under a fault (index in Faults).
struct Case {
    int write, fault;
};

class IoFaultTest : public FullDetailsTest, public ::testing::WithParamInterface<Case> {
public:
    // One write of the program: how to get to it, the click that makes it, what it says, what it keeps.
    struct Write {
        const char* name;
        void (IoFaultTest::*prepare)();
        void (IoFaultTest::*act)();
        QString failed;   // the failure message begins so
        QString title;    // and has this title
        int icon;
        QString success;  // the success message of a working disk
        QList<QStringList> (IoFaultTest::*stored)() const;
        QString confirm = {};  // a question before the write, answered Yes
        bool renames = false;  // whether a rename finishes the write
        // Whether a path is the database file the write writes (its journal is that path and "-journal").
        bool (IoFaultTest::*writesTo)(const QString& path) const = &IoFaultTest::programDatabase;
    };
    static const std::vector<Write>& writes();
    static std::string caseName(const Case& c) {
        return std::string(writes()[c.write].name) + "_" + Faults[c.fault].name;
    }

protected:
    QTemporaryDir backups;

    void SetUp() override {
        FaultyVfs::install();
        FullDetailsTest::SetUp();
        setCities();
        for (int no = 1; no <= 2; ++no) teacher(no, {{"BS", 1000 * no}});
    }
    void TearDown() override {
        FaultyVfs::disarm();
        sys::failNextRename(0);
        FullDetailsTest::TearDown();
    }

    // Which file of the write a path names: its database, that database's journal, or neither (Any).
    File fileOf(const Write& write, const QString& path) const {
        if ((this->*write.writesTo)(path)) return File::Database;
        const QLatin1String journal("-journal");
        if (path.endsWith(journal) && (this->*write.writesTo)(path.chopped(journal.size()))) return File::Journal;
        return File::Any;
    }

    // The fault failed the call it names (its operation on its file, the nth such call since arming) and no
    // other; a full disk fails every write from the first on, on the database or its journal.
    void expectFailedAsNamed(const Write& write, const Fault& fault, const QList<FaultyVfs::Failure>& failed) const {
        if (!fault.io) {
            EXPECT_TRUE(failed.isEmpty()) << "no file call was to fail";
            return;
        }
        const FaultyVfs::Fault& named = *fault.io;
        ASSERT_FALSE(failed.isEmpty()) << "the fault was never reached";
        if (!named.persistent) { EXPECT_EQ(failed.size(), 1) << "calls failed"; }
        for (qsizetype i = 0; i < failed.size(); ++i) {
            const FaultyVfs::Failure& f = failed[i];
            const File where = fileOf(write, f.path);
            EXPECT_TRUE(where != File::Any) << f.path.toStdString() << " is neither the write's database nor its journal";
            const File file = named.file == File::Any ? where : named.file;
            const int call = i == 0 ? named.nth : f.call;
            EXPECT_EQ(told(f.op, where, f.call), told(named.op, file, call)) << f.path.toStdString();
            EXPECT_EQ(told(f.op, f.file, f.call), told(f.op, where, f.call))
                << "the layer took " << f.path.toStdString() << " for another file";
            // a failed write is a short one: part of its bytes, not all, reached the file
            if (f.op == Op::Write) {
                EXPECT_GT(f.asked, 1) << told(f.op, where, f.call);
                EXPECT_GT(f.reached, 0) << told(f.op, where, f.call);
                EXPECT_LT(f.reached, f.asked) << told(f.op, where, f.call) << ": the failed write wrote everything";
            }
        }
    }

    bool programDatabase(const QString& path) const { return path == program->databasePath(); }
    // The backup writes a new copy in the backup folder and renames it onto the older backup once complete.
    bool backupCopy(const QString& path) const {
        return QFileInfo(path).absolutePath() == QFileInfo(backupFile()).absolutePath() && !path.endsWith("-journal");
    }

    // What is stored, as the program's next start reads it: a journal left behind by a failed commit is
    // rolled back first.
    QList<QStringList> reread(const Write& write) {
        program->exec("select count(*) from sqlite_master");
        return (this->*write.stored)();
    }

    // The main window in the pay month of the fixture's clock (2012 June), so that "Update" is offered.
    frmMain* mainWindow() { return openInPayMonth("2012", "June"); }

    // ---- "Save" of a new record ----
    void prepareAdd() {
        frmMain* w = mainWindow();
        click(w->cmdAdd);
        w->txtName->setText("New Teacher");
        w->txtBS->setText("3000");
    }
    void save() { click(forms::form<frmMain>()->cmdSave); }

    // ---- "Save" of a changed record ----
    void prepareUpdate() {
        frmMain* w = mainWindow();
        expectMsgBox("Do you really want to modify the current record?", forms::vbYesNo | forms::vbExclamation, "DELETE",
                     forms::vbYes);
        click(w->cmdUpdate);
        w->txtName->setText("Changed Name");
        w->txtBS->setText("1500");
    }

    // ---- "Delete" ----
    void prepareDelete() { mainWindow(); }
    void remove() { click(forms::form<frmMain>()->cmdDelete); }
    QList<QStringList> teachers() const { return program->query("select * from SP order by TeaNo, rowid"); }

    // ---- the pay period's "Apply" ----
    void preparePayPeriod() {
        mainWindow();
        auto* w = forms::form<frmLogin2>();
        w->Show();
        w->Text1->setText("2");
        click(w->cmd_Change);  // offers the clock's month, 2012 June
    }
    void applyPayPeriod() { click(forms::form<frmLogin2>()->cmd_apply); }
    QList<QStringList> payPeriod() const { return program->query("select Year1, Month1 from Bank"); }

    // ---- the branch cities' "Apply" ----
    void prepareBranches() {
        frmFull* f = openFull();
        click(f->Command2);
        click(f->cmd_Change);
        f->txtCB->setText("Nuwara Eliya");
    }
    void applyBranches() { click(forms::form<frmFull>()->cmd_apply); }
    QList<QStringList> branches() const { return program->query("select * from Bank"); }

    // ---- "Backup" over an older backup of the same name ----
    QString backupFile() const { return QDir::cleanPath(backups.path()) + "/2012-June.mdb"; }
    void prepareBackup() {
        ASSERT_TRUE(TempProgram::createDatabase(backupFile()));
        mainWindow();
        frmBackup* w = forms::form<frmBackup>();
        w->Show();
        w->Dir1->setPath(backups.path());
        w->Text1->setText("2012-June");
    }
    void backUp() { click(forms::form<frmBackup>()->cmdSave); }
    // The older backup as it is on disk, the folder's files, and what the window remembers.
    QList<QStringList> backupState() const {
        return {{QString::fromLatin1(digest(backupFile()))},
                QDir(backups.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                {sys::GetSetting("Settings", "BackupPath", "<none>")}};
    }
};

const std::vector<IoFaultTest::Write>& IoFaultTest::writes() {
    using T = IoFaultTest;
    static const std::vector<Write> w = {
        {"SaveNew", &T::prepareAdd, &T::save, "The record could not be saved: ", "Error",
         forms::vbCritical, "The record has been saved successfully.", &T::teachers},
        {"SaveChanged", &T::prepareUpdate, &T::save, "The record could not be saved: ", "Error",
         forms::vbCritical, "The record has been saved successfully.", &T::teachers},
        {"Delete", &T::prepareDelete, &T::remove, "The records could not be read or changed: ", "DELETE",
         forms::vbExclamation, "The record has been deleted successfully.", &T::teachers,
         "Do you really want to delete the current record?"},
        {"PayPeriod", &T::preparePayPeriod, &T::applyPayPeriod, "The pay period could not be stored.\n", "New Entry",
         forms::vbCritical, "Successfully Changed", &T::payPeriod},
        {"BranchCities", &T::prepareBranches, &T::applyBranches,
         "The branch cities could not be stored; nothing was changed.\n", "Branch City", forms::vbCritical,
         "Successfully Changed", &T::branches},
        {"Backup", &T::prepareBackup, &T::backUp, "The backup could not be made.\n\nFile: ", "Backup",
         forms::vbCritical, "All data BackUp Succcessfully on disk", &T::backupState,
         "already exists.\nDo you want to replace it?", true, &T::backupCopy},
    };
    return w;
}

// Every write with every fault that can happen under it.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (int w = 0; w < int(IoFaultTest::writes().size()); ++w)
        for (int f = 0; f < int(std::size(Faults)); ++f)
            if (Faults[f].io || IoFaultTest::writes()[w].renames) out.push_back({w, f});
    return out;
}

void PrintTo(const Case& c, std::ostream* os) { *os << IoFaultTest::caseName(c); }

}  // namespace

TEST_P(IoFaultTest, SaysSoChangesNothingAndWorksAgain) {
    const Write& write = writes()[GetParam().write];
    const Fault& fault = Faults[GetParam().fault];
    (this->*write.prepare)();
    verifyMsgBoxes();
    const QList<QStringList> before = (this->*write.stored)();

    if (fault.io) FaultyVfs::arm(*fault.io);
    if (fault.renameError) sys::failNextRename(fault.renameError);
    const qsizetype boxes = msgBoxes().size();
    if (!write.confirm.isEmpty()) expectMsgBoxContaining(write.confirm, forms::vbYes);
    expectMsgBoxContaining(write.failed);
    (this->*write.act)();
    verifyMsgBoxes();
    const QList<FaultyVfs::Failure> failed = FaultyVfs::failures();
    FaultyVfs::disarm();
    expectFailedAsNamed(write, fault, failed);
    ASSERT_GT(msgBoxes().size(), boxes);
    const forms::MsgBoxCall& said = msgBoxes().last();
    EXPECT_TRUE(said.text.startsWith(write.failed)) << said.text.toStdString();
    EXPECT_TRUE(said.text.mid(write.failed.size()).contains(QString(fault.reason))) << said.text.toStdString();
    EXPECT_EQ(said.title, write.title);
    EXPECT_EQ(said.icon(), write.icon) << said.text.toStdString();
    EXPECT_EQ(reread(write), before) << "after the failed "
                                     << (failed.isEmpty() ? "rename" : failed.first().path.toStdString());

    // With the disk working again the same click stores the change.
    if (!write.confirm.isEmpty()) expectMsgBoxContaining(write.confirm, forms::vbYes);
    expectMsgBox(write.success);
    (this->*write.act)();
    verifyMsgBoxes();
    EXPECT_NE(reread(write), before);
}

INSTANTIATE_TEST_SUITE_P(Writes, IoFaultTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return IoFaultTest::caseName(info.param); });
