// Folder and file names holding ";", "\" and quotes: the backup window makes the file, the chooser lists it,
// and the viewer, its grid and its totals open it, each within the time limit of a backup.
#include "HistoryFixture.h"

#include "history/HeldBackup.h"
#include "history/frmBackup.h"
#include "history/frmFull22.h"
#include "history/frmView2.h"
#include "platform/sys/Settings.h"
#include "support/GridRows.h"

#include <QDir>

using namespace forms;

namespace {
class HistoryPathsTest : public HistoryFixture {};
}  // namespace

TEST_F(HistoryPathsTest, NamesWithSemicolonsBackslashesAndQuotes) {
    teacher(5, {{"BS", 500}});
    teacher(7, {{"BS", 700.25}});
    program->exec("update Bank set Year1 = '2026', Month1 = 'December'");
    const struct { const char* folder; const char* name; } cases[] = {
        {"back;ups", "2026;December"},
        {"back\\ups", "2026\\December"},
        {"it's \"ours\"", "2026 'Dec' \"x\""},
        {"x;Data Source=y;", "2026;Data Source=z.mdb;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = at(QString::fromUtf8(c.folder));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString file = dir + "/" + QString::fromUtf8(c.name) + ".mdb";

        frmBackup* b = form<frmBackup>();
        b->Show();
        b->Dir1->setPath(dir);
        b->Text1->setText(QString::fromUtf8(c.name));
        expectMsgBox("All data BackUp Succcessfully on disk", vbInformation, "Backup");
        click(b->cmdSave);
        verifyMsgBoxes();
        EXPECT_EQ(sys::GetSetting("Settings", "BackupPath"), file);
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList({QFileInfo(file).fileName()}));

        frmFile* w = chooser();
        w->Dir1->setPath(dir);
        w->File1->userClick(fileIndex(w, QFileInfo(file).fileName()));
        EXPECT_EQ(w->txtFName->Text(), file);
        click(w->cmdLoadFile);
        ASSERT_TRUE(isLoaded<frmMain11>());
        frmMain11* v = form<frmMain11>();
        EXPECT_TRUE(v->Visible());
        EXPECT_EQ(v->txtTeaNo->Text(), "5");
        EXPECT_EQ(v->lblYear->Caption() + " " + v->lblMonth->Caption(), "2026 December");
        EXPECT_EQ(v->Label101->Caption(), file);
        EXPECT_EQ(v->con.CommandTimeout(), history::BackupTimeLimit);

        click(v->cmdView);
        frmView2* g = form<frmView2>();
        EXPECT_EQ(gridColumn(g->DG2), QStringList({"5", "7"}));
        EXPECT_EQ(g->con.CommandTimeout(), history::BackupTimeLimit);
        click(v->cmdFuDetail);
        frmFull22* t = form<frmFull22>();
        EXPECT_EQ(t->txtBS->Text(), "1200.25");
        EXPECT_EQ(t->FullConnection.CommandTimeout(), history::BackupTimeLimit);

        click(g->Command1);
        click(t->Command1);
        closeWindow(v);
    }
}
