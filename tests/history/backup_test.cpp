// The backup window: what it shows at load, the name rule, a backup, its refusals and failures, the lists.
#include "BackupFixture.h"

#include "data/ConnectionStrings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Files.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

using namespace forms;

namespace {

class BackupTest : public BackupFixture {};

const QString Success = "All data BackUp Succcessfully on disk";

}  // namespace

TEST_F(BackupTest, LoadShowsTheLastBackup) {
    struct Case {
        QStringList stored;  // path, date, time; "" = key absent
        QStringList shown;   // lbl_path, lbl_lastdate, lbl_lasttime
    } cases[] = {
        {{"", "", ""}, {"No Backup made previously", " ", " "}},
        {{"/backups/2009-November.mdb", "", ""}, {"/backups/2009-November.mdb", "", ""}},
        {{"/backups/2009-December.mdb", "05, Dec, 2009", "03:07:09 PM"},
         {"/backups/2009-December.mdb", "05, Dec, 2009", "03:07:09 PM"}},
    };
    for (const Case& c : cases) {
        sys::DeleteSetting("Settings");
        const char* keys[] = {"BackupPath", "BackupDate", "BackupTime"};
        for (int i = 0; i < 3; ++i)
            if (!c.stored[i].isEmpty()) sys::SaveSettings("Settings", {{keys[i], c.stored[i]}});
        frmBackup* w = open();
        EXPECT_EQ(QStringList({w->lbl_path->Caption(), w->lbl_lastdate->Caption(), w->lbl_lasttime->Caption()}), c.shown);
        EXPECT_EQ(w->Text1->Text(), "20");
        EXPECT_FALSE(w->cmdSave->Enabled());
        EXPECT_FALSE(w->cmdMKDir->Enabled());
        EXPECT_EQ(w->Label5->Caption(), "");
        EXPECT_EQ(w->File1->Pattern(), "*.mdb");
        EXPECT_EQ(w->cmdSave->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(w->cmdCancel->cursor().shape(), Qt::PointingHandCursor);
        click(w->cmdCancel);
        EXPECT_FALSE(isLoaded<frmBackup>());
    }
}

TEST_F(BackupTest, BackupOfferedWhileTheNameHasMoreThanTwoCharacters) {
    frmBackup* w = open();
    pressKey(w->Text1, vbKeyEnd);
    type(w->Text1, "0");
    EXPECT_EQ(w->Text1->Text(), "200");
    EXPECT_TRUE(w->cmdSave->Enabled());
    pressKey(w->Text1, vbKeyBack);
    EXPECT_EQ(w->Text1->Text(), "20");
    EXPECT_FALSE(w->cmdSave->Enabled());
    const struct { const char* name; bool offered; } cases[] = {
        {"200", true}, {"20", false}, {"", false}, {"   ", false}, {" 20 ", false}, {"2009-December", true}, {"abc", true},
    };
    for (const auto& c : cases) {
        w->Text1->setText(c.name);
        EXPECT_EQ(w->cmdSave->Enabled(), c.offered) << "name \"" << c.name << "\"";
    }
}

// A backup while the program holds the database open: a whole database with every teacher, the remembered
// values of the moment Backup was pressed, the success box, the window closed; the next load shows it.
TEST_F(BackupTest, BackupWritesTheWholeDatabaseAndRemembersIt) {
    teachers(25);
    db::Connection live;
    live.Open(data::backupConnectionString(program->databasePath()));
    db::Recordset rs;
    rs.Open("select * from SP", live);
    setNow(QDateTime(QDate(2009, 12, 5), QTime(15, 7, 9)));

    frmBackup* w = open();
    w->Text1->setText("2009-December");
    expectMsgBox(Success, vbInformation, "Backup");
    click(w->cmdSave);
    verifyMsgBoxes();

    EXPECT_FALSE(isLoaded<frmBackup>());
    EXPECT_EQ(entries(target.path()), QStringList({"2009-December.mdb"}));
    EXPECT_EQ(teachersIn(at("2009-December.mdb")), "25");
    EXPECT_EQ(remembered(), QStringList({at("2009-December.mdb"), "05, Dec, 2009", "03:07:09 PM"}));

    w = open();
    EXPECT_EQ(w->lbl_path->Caption(), at("2009-December.mdb"));
    EXPECT_EQ(w->lbl_lastdate->Caption(), "05, Dec, 2009");
    EXPECT_EQ(w->lbl_lasttime->Caption(), "03:07:09 PM");
    ASSERT_EQ(w->File1->ListCount(), 1);
    EXPECT_EQ(w->File1->List(0), "2009-December.mdb");
}

// The record of a backup in the settings file. One that cannot be written is said after the backup's success,
// naming the settings file and why. A settings file that is a symbolic link (kept in a managed folder) stays a
// link, and the file it leads to holds the new record.
TEST_F(BackupTest, RecordOfTheBackupInTheSettingsFile) {
    teachers(2);
    QTemporaryDir settings;
    QFile notAFolder(settings.filePath("not-a-folder"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString real = settings.filePath("managed/tarvo.conf"), link = settings.filePath("tarvo.conf");
    ASSERT_TRUE(QDir(settings.path()).mkdir("managed"));
    sys::setSettingsFile(real);
    remember("/backups/2009-November.mdb", "30, Nov, 2009", "04:00:00 PM");
    ASSERT_TRUE(QFile::link(real, link));
    setNow(QDateTime(QDate(2009, 12, 5), QTime(15, 7, 9)));
    const struct { QString file, why; } cases[] = {
        {settings.filePath("not-a-folder/settings.ini"), "Not a directory"},
        {"/sys/tarvo-settings.ini", "Permission denied"},
        {link, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        sys::setSettingsFile(c.file);
        frmBackup* w = open();
        w->Text1->setText("2009-December");
        expectMsgBox(Success, vbInformation, "Backup");
        if (!c.why.isEmpty())
            expectMsgBox("The backup " + at("2009-December.mdb") + " was made, but it could not be recorded as the "
                         "last backup.\nThe settings file " + c.file + " cannot be written (" + c.why + ").\n"
                         "This window will go on showing the backup recorded before it as the last.",
                         vbOKOnly + vbExclamation, "Backup");
        click(w->cmdSave);
        verifyMsgBoxes();
        EXPECT_FALSE(isLoaded<frmBackup>());
        EXPECT_EQ(teachersIn(at("2009-December.mdb")), "2");
        QFile::remove(at("2009-December.mdb"));
    }
    EXPECT_FALSE(QFileInfo::exists("/sys/tarvo-settings.ini"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    sys::setSettingsFile(real);
    EXPECT_EQ(remembered(), QStringList({at("2009-December.mdb"), "05, Dec, 2009", "03:07:09 PM"}));
}

// Refusals and failures: the remembered values and any old file stay as they were, no temporary file is
// left, the window stays open with Backup offered and the status line empty. Yes to the question replaces.
TEST_F(BackupTest, RefusalsAndFailuresKeepEverything) {
    teachers(3);
    remember("/backups/2009-November.mdb", "30, Nov, 2009", "04:00:00 PM");
    const QStringList before = remembered();
    const QString liveDb = program->databasePath();
    const QString liveDigest = digest(liveDb);
    QDir(target.path()).mkdir("2010");

    struct Case {
        QString folder;    // "" = the target folder
        QString name;
        QString existing;  // contents of a file already there ("" = none)
        QString box;       // fragment of the box shown
        int style;
        int answer;
        QString written;   // file that then holds the backup ("" = nothing written)
    } cases[] = {
        {QFileInfo(liveDb).path(), "salary", "", "is the program's own database", vbExclamation, vbOK, ""},
        {"", "2009-December", "old backup", "The file " + at("2009-December.mdb") + " already exists.",
         vbYesNo + vbExclamation, vbNo, ""},
        {"/sys", "2009-December", "",
         "File: /sys/2009-December.mdb\nReason: The folder /sys cannot be written (Permission denied).", vbCritical, vbOK, ""},
        {"", "2010/December", "", "holds \"/\", which would take the backup out of the chosen folder", vbExclamation, vbOK,
         ""},
        {target.path() + "/2010", "../2009-Escape", "", "holds \"/\"", vbExclamation, vbOK, ""},
        {"", "2009\tDecember", "", "The backup name holds a control character", vbExclamation, vbOK, ""},
        {"", "2009\\December", "", Success, vbInformation, vbOK, at("2009\\December.mdb")},
        {"", "2009-December", "old backup", "already exists.", vbYesNo + vbExclamation, vbYes, at("2009-December.mdb")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " in " + c.folder.toStdString());
        if (!c.existing.isEmpty()) {
            QFile f(at(c.name + ".mdb"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.existing.toUtf8());
        }
        const QByteArray oldDigest = digest(at(c.name + ".mdb"));
        frmBackup* w = open(c.folder);
        w->Text1->setText(c.name);
        expectMsgBoxContaining(c.box, c.answer);
        if (c.answer == vbYes) expectMsgBox(Success, vbInformation, "Backup");
        click(w->cmdSave);
        verifyMsgBoxes();
        ASSERT_FALSE(msgBoxes().isEmpty());
        EXPECT_EQ(msgBoxes()[msgBoxes().size() - (c.answer == vbYes ? 2 : 1)].style & 0x7f, c.style);
        EXPECT_EQ(msgBoxes().last().title, "Backup");

        EXPECT_EQ(digest(liveDb), liveDigest);
        if (c.written.isEmpty()) {
            EXPECT_TRUE(isLoaded<frmBackup>());
            EXPECT_TRUE(w->cmdSave->Enabled());
            EXPECT_EQ(w->Label5->Caption(), "");
            EXPECT_EQ(remembered(), before);
            EXPECT_EQ(digest(at(c.name + ".mdb")), oldDigest);
            click(w->cmdCancel);
        } else {
            EXPECT_FALSE(isLoaded<frmBackup>());
            EXPECT_EQ(teachersIn(c.written), "3");
            EXPECT_EQ(setting("BackupPath"), at(c.name + ".mdb"));
            remember(before[0], before[1], before[2]);
        }
        for (const QString& folder : {target.path(), target.path() + "/2010"})
            for (const QString& e : entries(folder)) EXPECT_FALSE(e.endsWith(".part")) << e.toStdString();
    }
    EXPECT_EQ(entries(target.path()), QStringList({"2009-December.mdb", "2009\\December.mdb", "2010"}));
    EXPECT_EQ(entries(target.path() + "/2010"), QStringList());
}

// The backup goes to the folder opened in the folder list; a single click only selects (and offers
// "Make a New Folder"), a double click opens.
TEST_F(BackupTest, TheOpenedFolderCountsNotTheSelectedOne) {
    QDir(target.path()).mkdir("chosen");
    const struct { bool open; QString file; } cases[] = {{false, at("20xx.mdb")}, {true, at("chosen/20xx.mdb")}};
    for (const auto& c : cases) {
        frmBackup* w = open();
        const int sub = w->Dir1->ListCount() - 1;
        ASSERT_EQ(w->Dir1->List(sub), at("chosen"));
        w->Dir1->userClick(sub);
        EXPECT_TRUE(w->cmdMKDir->Enabled());
        if (c.open) w->Dir1->userDblClick(sub);
        EXPECT_EQ(w->File1->Path(), c.open ? at("chosen") : QDir::cleanPath(target.path()));
        w->Text1->setText("20xx");
        expectMsgBox(Success);
        click(w->cmdSave);
        EXPECT_TRUE(sys::fileExists(c.file)) << c.file.toStdString();
    }
}

// A drive that is not ready: the message, the lists keep their folder, the drive list shows the drive,
// and a backup still goes to the folder the lists show. Other failures of the move pass in silence.
TEST_F(BackupTest, UnavailableDriveKeepsTheFolder) {
    frmBackup* w = open();
    const QString folder = QDir::cleanPath(target.path());
    expectMsgBox("Please don't Select this Drive", vbInformation, "Drive Error");
    w->Drive1->userPick("/media/no-such-disk");
    verifyMsgBoxes();
    EXPECT_EQ(w->Drive1->Drive(), "/media/no-such-disk");
    EXPECT_EQ(w->Dir1->Path(), folder);
    EXPECT_EQ(w->File1->Path(), folder);

    w->Drive1->userPick("/mnt/no/such/deep/folder");  // not a drive that is missing: no message
    EXPECT_EQ(w->Dir1->Path(), folder);

    w->Drive1->userPick("/");
    EXPECT_EQ(w->Dir1->Path(), "/");
    EXPECT_EQ(w->File1->Path(), "/");
}

// "Make a New Folder" hands the opened folder to the new-folder window and closes the backup window.
TEST_F(BackupTest, MakeNewFolderHandsOverTheOpenedFolder) {
    QDir(target.path()).mkdir("chosen");
    frmBackup* w = open();
    w->Text1->setText("typed");
    w->Dir1->userClick(w->Dir1->ListCount() - 1);
    click(w->cmdMKDir);
    EXPECT_FALSE(isLoaded<frmBackup>());
    frmMkDir* m = form<frmMkDir>();
    EXPECT_TRUE(m->Visible());
    EXPECT_EQ(m->Text1->Text(), QDir::cleanPath(target.path()));
    EXPECT_FALSE(m->Text1->Visible());
    EXPECT_EQ(focusOf(m), m->Text2);
    click(m->Command2);  // Cancel: the backup window loads afresh
    EXPECT_FALSE(isLoaded<frmMkDir>());
    EXPECT_TRUE(form<frmBackup>()->Visible());
    EXPECT_EQ(form<frmBackup>()->Text1->Text(), "20");
}

// A copy that fails names the reason: a live database that another program holds is in use. Once it is
// let go, the same press makes the backup.
TEST_F(BackupTest, DatabaseHeldByAnotherProgramIsSaidInUse) {
    teachers(2);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(program->databasePath().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    frmBackup* w = open();
    w->Text1->setText("2009-December");
    expectMsgBox("The backup could not be made.\n\nFile: " + at("2009-December.mdb") +
                     "\nReason: The salary database is in use by another program (database is locked).",
                 vbCritical, "Backup");
    click(w->cmdSave);
    verifyMsgBoxes();
    EXPECT_EQ(entries(target.path()), QStringList());
    EXPECT_TRUE(w->cmdSave->Enabled());
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    expectMsgBox(Success, vbInformation, "Backup");
    click(w->cmdSave);
    EXPECT_EQ(teachersIn(at("2009-December.mdb")), "2");
}

// A name as long as the folder takes works: the copy's temporary file has a short name of its own. The
// temporary files of a copy that was killed go with the next backup into that folder; those of a copy still
// running, and other files, stay.
TEST_F(BackupTest, LongNameAndTemporaryFilesOfAKilledCopy) {
    teachers(2);
    const QStringList left = {".tarvo-0badc0de.part", ".tarvo-0badc0de.part-journal", ".tarvo-12345678.part-journal"};
    const QStringList kept = {".tarvo-feedface.part", "notes.part", ".tarvo-notes"};
    for (const QString& name : left + kept) {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pages of a copy");
    }
    const int running = ::open(at(".tarvo-feedface.part").toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    const QString name = "2026-" + QString(245, 'x');  // 254 characters with ".mdb"
    frmBackup* w = open();
    w->Text1->setText(name);
    expectMsgBox(Success, vbInformation, "Backup");
    click(w->cmdSave);
    verifyMsgBoxes();
    ::close(running);
    EXPECT_EQ(teachersIn(at(name + ".mdb")), "2");
    QStringList expected = kept;
    expected << name + ".mdb";
    expected.sort();
    QStringList found = entries(target.path());
    found.sort();
    EXPECT_EQ(found, expected);
}
