// Platform services: clock, settings store, open-file dialog, files and folders, and the folder/file lists.
#include "platform/sys/Clock.h"
#include "platform/sys/FileDialog.h"
#include "platform/sys/Files.h"
#include "platform/sys/Settings.h"
#include "platform/vb/Value.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>

using namespace forms;

class Services : public WindowTest {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::Error& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(Services, ClockIsFixedInTests) {
    EXPECT_EQ(sys::Date(), QDate(2012, 6, 15));
    setNow(QDateTime(QDate(2010, 12, 31), QTime(23, 59, 0)));
    EXPECT_EQ(sys::Now(), QDateTime(QDate(2010, 12, 31), QTime(23, 59, 0)));
    EXPECT_EQ(sys::Time(), QTime(23, 59, 0));
}

TEST_F(Services, SettingsRoundTripInTemporaryStore) {
    EXPECT_EQ(sys::GetSetting("Settings", "BackupPath", "none"), "none");
    sys::SaveSettings("Settings", {{"BackupPath", "/backups/2010-May.mdb"}});
    sys::SaveSettings("Settings", {{"BackupDate", "2010/05/31"}});
    EXPECT_EQ(sys::GetSetting("Settings", "BackupPath"), "/backups/2010-May.mdb");
    sys::DeleteSetting("Settings", "BackupPath");
    EXPECT_EQ(sys::GetSetting("Settings", "BackupPath"), "");
    EXPECT_EQ(sys::GetSetting("Settings", "BackupDate"), "2010/05/31");
    sys::DeleteSetting("Settings");
    EXPECT_EQ(sys::GetSetting("Settings", "BackupDate", "gone"), "gone");
    EXPECT_TRUE(QFile::exists(settingsFile()));
}

TEST_F(Services, FileDialogAnsweredAndCancelKeepsName) {
    const QString filter = "Files Images (*.jpg; *.jpeg; *gif; *bmp; *png)|*.jpg*;*.jpeg*;*.gif*;*.bmp*;*.png*";
    EXPECT_EQ(sys::qtNameFilters(filter),
              QStringList({"Files Images *.jpg; *.jpeg; *gif; *bmp; *png (*.jpg* *.jpeg* *.gif* *.bmp* *.png*)"}));
    sys::FileDialog cd;
    cd.Filter = filter;
    answerFileDialog("/pictures/logo.png");
    EXPECT_TRUE(cd.ShowOpen());
    EXPECT_EQ(cd.FileName, "/pictures/logo.png");
    answerFileDialog("");
    EXPECT_FALSE(cd.ShowOpen());
    EXPECT_EQ(cd.FileName, "/pictures/logo.png");
    EXPECT_EQ(fileDialogFilters(), QList<QString>({filter, filter}));
    EXPECT_NONFATAL_FAILURE(sys::FileDialog().ShowOpen(), "without an answer");
}

TEST_F(Services, MkDirMakesOneFolder) {
    sys::MkDir(path("Backups"));
    EXPECT_TRUE(sys::folderExists(path("Backups")));
    EXPECT_EQ(errorOf([&] { sys::MkDir(path("Backups")); }), sys::ErrPathFileAccess);
    EXPECT_EQ(errorOf([&] { sys::MkDir(path("a/b")); }), sys::ErrPathNotFound);
}

// Only an entry of that name gives 75; every other failure has its own number and the system's reason.
TEST_F(Services, MkDirTellsWhyItFailed) {
    QDir(dir.path()).mkdir("Backups");
    write("notes", "x");
    const struct { QString path; int error; QString reason; } cases[] = {
        {path("Backups"), sys::ErrPathFileAccess, "Path/File access error"},
        {path("notes"), sys::ErrPathFileAccess, "Path/File access error"},
        {path("Backups/"), sys::ErrPathFileAccess, "Path/File access error"},
        {path("a/b"), sys::ErrPathNotFound, "Path not found"},
        {path("notes/b"), sys::ErrPathNotFound, "Path not found"},
        {path(QString(300, 'n')), sys::ErrBadFileName, "File name too long"},
        {"/sys/tarvo-backups", sys::ErrPermissionDenied, ""},
    };
    for (const auto& c : cases) {
        try {
            sys::MkDir(c.path);
            ADD_FAILURE() << "made " << c.path.toStdString();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.error) << c.path.toStdString();
            if (!c.reason.isEmpty()) EXPECT_EQ(e.description(), c.reason) << c.path.toStdString();
            else EXPECT_FALSE(e.description().isEmpty());
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"Backups", "notes"}));
    sys::MkDir(path("a\\b"));  // "\" is a character of the name
    EXPECT_TRUE(QFileInfo(dir.path() + "/a\\b").isDir());
}

// The chained drive, folder and file lists of the backup windows.
class frmLists : public Form {
    FORM(frmLists)
public:
    CONTROL(DriveListBox, Drive1);
    CONTROL(DirListBox, Dir1);
    CONTROL(FileListBox, File1);
    QStringList log;
    EVENT(Dir1_Change)() {
        File1->setPath(Dir1->Path());
        log << "Dir " + Dir1->Path();
    }
    EVENT(Dir1_Click)() { log << "DirClick"; }
    EVENT(File1_Click)() { log << "File " + File1->FileName(); }
    EVENT(File1_DblClick)() { log << "Open " + File1->FileName(); }
};
const Design& frmLists::design() const {
    static const Design d{"Lists", 4000, 5000, WindowProps(), {
        Ctl{K::DriveListBox, "Drive1", "", 240, 480, 3015, 315},
        Ctl{K::DirListBox, "Dir1", "", 240, 840, 3015, 1890},
        Ctl{K::FileListBox, "File1", "", 240, 2760, 3015, 1005}.pattern("*.mdb"),
    }};
    return d;
}

TEST_F(Services, FolderAndFileListsChainAndFilter) {
    for (const char* name : {"2010-May.mdb", "2011-June.MDB", "notes.txt", "old.mdb"}) write(name, "x");
    QDir(dir.path()).mkdir("sub");
    auto* w = form<frmLists>();
    w->Dir1->setPath(dir.path());
    EXPECT_EQ(w->File1->Path(), QDir::cleanPath(dir.path()));
    EXPECT_EQ(w->File1->ListCount(), 3);
    w->File1->setPattern("2*.mdb");
    ASSERT_EQ(w->File1->ListCount(), 2);
    EXPECT_EQ(w->File1->List(0), "2010-May.mdb");
    w->log.clear();
    w->File1->userDblClick(1);
    EXPECT_EQ(w->log, QStringList({"File 2011-June.MDB", "Open 2011-June.MDB"}));
    // A single click selects a folder; a double click opens it.
    const int sub = w->Dir1->ListCount() - 1;
    EXPECT_EQ(w->Dir1->List(sub), QDir::cleanPath(dir.filePath("sub")));
    w->log.clear();
    w->Dir1->userClick(sub);
    EXPECT_EQ(w->Dir1->Path(), QDir::cleanPath(dir.path()));
    w->Dir1->userDblClick(sub);
    EXPECT_EQ(w->log, QStringList({"DirClick", "Dir " + QDir::cleanPath(dir.filePath("sub"))}));
    EXPECT_EQ(w->File1->ListCount(), 0);
    EXPECT_EQ(errorOf([&] { form<frmLists>()->Dir1->setPath(path("nothing")); }), sys::ErrPathNotFound);
    EXPECT_EQ(errorOf([&] { form<frmLists>()->Dir1->setPath("/media/no-such-disk"); }), sys::ErrDeviceUnavailable);
    EXPECT_TRUE(w->Drive1->drives().contains("/"));
}
