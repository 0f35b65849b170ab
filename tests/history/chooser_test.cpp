// The backup file chooser: its window, the pattern switch, the path box, a double-click and "Exit".
#include "HistoryFixture.h"

#include <QDir>
#include <QFile>

using namespace forms;

namespace {

class HistoryChooserTest : public HistoryFixture {
protected:
    void touch(const QString& name) {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    static QStringList listed(frmFile* w) {
        QStringList l;
        for (int i = 0; i < w->File1->ListCount(); ++i) l << w->File1->List(i);
        return l;
    }
};

}  // namespace

// The first listing shows every ".mdb" file of the current folder; from the first change of folder on,
// only those named after a year.
TEST_F(HistoryChooserTest, PatternSwitchesAtTheFirstFolderChange) {
    touch("January.mdb");
    touch("2009-January.mdb");
    touch("2009-January.txt");
    QDir::current().mkdir(at("sub"));
    const QString was = QDir::currentPath();
    QDir::setCurrent(folder.path());
    forms::form<frmMain>()->Show();
    click(forms::form<frmMain>()->cmdHistory);
    frmFile* w = forms::form<frmFile>();
    QDir::setCurrent(was);
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->Label1->Caption(), "Select your Salary Database ");
    EXPECT_EQ(w->Label2->Caption(), "Ex. 2009-January.mdb");
    EXPECT_EQ(w->File1->Pattern(), "*.mdb");
    EXPECT_EQ(listed(w), QStringList({"2009-January.mdb", "January.mdb"}));
    EXPECT_FALSE(w->cmdLoadFile->Enabled());
    EXPECT_EQ(focusOf(w), w->Drive1);
    EXPECT_EQ(w->txtFName->Text(), "");

    w->Dir1->setPath(at("sub"));
    w->Dir1->setPath(folder.path());
    EXPECT_EQ(w->File1->Pattern(), "2*.mdb");
    EXPECT_EQ(listed(w), QStringList({"2009-January.mdb"}));

    // A click on a file fills the path box and offers "Load File"; a click in the folders empties it.
    w->File1->userClick(0);
    EXPECT_EQ(w->txtFName->Text(), at("2009-January.mdb"));
    EXPECT_TRUE(w->cmdLoadFile->Enabled());
    w->Dir1->userClick(0);
    EXPECT_EQ(w->txtFName->Text(), "");
    EXPECT_TRUE(w->cmdLoadFile->Enabled());

    // "Exit" closes the chooser and leaves the viewer alone; the next showing starts afresh.
    click(w->Command2);
    EXPECT_FALSE(isLoaded<frmFile>());
    EXPECT_FALSE(isLoaded<frmMain11>());
    click(forms::form<frmMain>()->cmdHistory);
    EXPECT_EQ(forms::form<frmFile>()->File1->Pattern(), "*.mdb");
    EXPECT_FALSE(forms::form<frmFile>()->cmdLoadFile->Enabled());
}

// A double-click on a file does what "Load File" does.
TEST_F(HistoryChooserTest, DoubleClickLoadsTheFile) {
    teacher(8, {{"BS", 800}});
    backup("2009-March.mdb", "2009", "March");
    frmFile* w = chooser();
    w->File1->userDblClick(fileIndex(w, "2009-March.mdb"));
    EXPECT_FALSE(isLoaded<frmFile>());
    ASSERT_TRUE(isLoaded<frmMain11>());
    EXPECT_TRUE(forms::form<frmMain11>()->Visible());
    EXPECT_EQ(forms::form<frmMain11>()->txtTeaNo->Text(), "8");
    EXPECT_EQ(forms::form<frmMain11>()->lblMonth->Caption(), "March");
}
