// The new-folder window: Create makes the folder and reopens the backup window; every failure says why
// and keeps the window and its boxes.
#include "BackupFixture.h"

#include "platform/sys/Files.h"

using namespace forms;

namespace {

class BackupFolderTest : public BackupFixture {
protected:
    // The new-folder window as the backup window hands it over.
    frmMkDir* handedOver(const QString& parent) {
        frmBackup* b = open(parent);
        b->Dir1->userClick(0);
        click(b->cmdMKDir);
        return form<frmMkDir>();
    }
};

}  // namespace

TEST_F(BackupFolderTest, CreateMakesTheFolderAndReopensTheBackupWindow) {
    frmMkDir* m = handedOver(target.path());
    type(m->Text2, "2010");
    click(m->Command1);
    EXPECT_TRUE(sys::folderExists(at("2010")));
    EXPECT_FALSE(isLoaded<frmMkDir>());
    frmBackup* b = form<frmBackup>();
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(b->Text1->Text(), "20");
    EXPECT_FALSE(b->cmdMKDir->Enabled());
}

TEST_F(BackupFolderTest, FailuresSayWhyAndKeepTheWindow) {
    QDir(target.path()).mkdir("2009");
    QFile f(at("notes"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString exists = "A file with the name you specified already exists.";
    const struct {
        QString parent, name, box;
        int style;
    } cases[] = {
        {target.path(), "2009", exists, vbInformation},
        {target.path(), "notes", exists, vbInformation},
        {target.path(), "", exists, vbInformation},
        {target.path(), "2011/December", "Folder: " + at("2011/December") + "\nReason: Path not found", vbExclamation},
        {"/sys", "Backups", "Folder: /sys/Backups\nReason: ", vbExclamation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        frmMkDir* m = handedOver(c.parent);
        m->Text2->setText(c.name);
        expectMsgBoxContaining(c.box);
        click(m->Command1);
        verifyMsgBoxes();
        EXPECT_EQ(msgBoxes().last().style & 0x7f, c.style);
        EXPECT_EQ(msgBoxes().last().title, "Error");
        EXPECT_TRUE(m->Visible());
        EXPECT_EQ(m->Text1->Text(), QDir::cleanPath(c.parent));
        EXPECT_EQ(m->Text2->Text(), c.name);
        EXPECT_FALSE(isLoaded<frmBackup>());
        click(m->Command2);
    }
    EXPECT_EQ(entries(target.path()), QStringList({"2009", "notes"}));
    // Inside an existing folder, a name with a separator makes the last folder.
    frmMkDir* m = handedOver(target.path());
    m->Text2->setText("2009/December");
    click(m->Command1);
    EXPECT_TRUE(sys::folderExists(at("2009/December")));
    // "\" is a character of the name.
    m = handedOver(target.path());
    m->Text2->setText("back\\ups");
    click(m->Command1);
    EXPECT_EQ(entries(target.path()), QStringList({"2009", "back\\ups", "notes"}));
}

// The close box only closes the window: the backup window is not shown again.
TEST_F(BackupFolderTest, CloseBoxDoesNotReopenTheBackupWindow) {
    frmMkDir* m = handedOver(target.path());
    m->Text2->setText("never");
    closeWindow(m);
    EXPECT_FALSE(isLoaded<frmMkDir>());
    EXPECT_FALSE(isLoaded<frmBackup>());
    EXPECT_FALSE(sys::folderExists(at("never")));
}
