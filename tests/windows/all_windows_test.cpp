// Every window of the program loads once from its design table, with every handler connected.
// A new window is one more row in kWindows; a window class of the code without its row fails.
#include "admin/frmEmployees.h"
#include "admin/frmLogin.h"
#include "admin/frmLogin2.h"
#include "admin/frmSpalsh.h"
#include "admin/frm_Settings.h"
#include "history/HeldBackup.h"
#include "cheques/frmCheque.h"
#include "cheques/frmCheque1.h"
#include "cheques/frmOthCheque.h"
#include "cheques/PayeeCheques.h"
#include "history/frmBackup.h"
#include "history/frmFile.h"
#include "history/frmFull22.h"
#include "history/frmMain11.h"
#include "history/frmMkDir.h"
#include "history/frmView2.h"
#include "platform/sys/ProgramFolder.h"
#include "records/frmMain.h"
#include "records/frmView.h"
#include "summaries/frmFull.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <cstring>
#include <map>

namespace {

struct WindowCase {
    const char* name;
    forms::Form* (*touch)();
    const char* boxAtLoad = nullptr;  // a message box the delivered database makes the load show
    bool readsFull = false;           // its load reads "Full Details", loaded first (with its own box)
    void (*prepare)(const TempProgram&) = nullptr;  // what the window needs in the database first
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

template <class F> forms::Form* touch() { return forms::form<F>(); }

// Whether a file the compiler named is one of the program's sources, under src/ of this clone: the
// name is absolute, or relative to the folder the compiler ran in (as a compiler cache writes it).
bool ofTheProgram(const QString& file) {
    const QStringList parts = QDir::cleanPath(file).split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (parts[i] == QLatin1String("src") &&
            QFileInfo(QStringLiteral(TARVO_SOURCE_DIR "/") + parts.mid(i).join(QLatin1Char('/'))).isFile())
            return true;
    return false;
}

// The program's own entry for a window class of src/, nullptr when it lists none of that name.
const forms::WindowClass* listedWindow(const char* name) {
    for (const forms::WindowClass& w : forms::windowClasses())
        if (std::strcmp(w.name, name) == 0 && ofTheProgram(QString::fromUtf8(w.file))) return &w;
    return nullptr;
}

// The backup's totals over the delivered database, held as the viewer holds a backup.
forms::Form* touchBackupTotals() {
    history::setHeldBackupPath(sys::programFolder() + "/mdb/salary.mdb");
    return forms::form<frmFull22>();
}

// The backup's grid over the delivered database with one teacher, held as the viewer holds a backup;
// its load reads the viewer's pay month, which loads the viewer on that teacher.
void oneTeacherHeld(const TempProgram& program) {
    program.insertSP({{"TeaNo", 1}, {"Name", "Teacher 1"}});
    history::setHeldBackupPath(program.databasePath());
}

const WindowCase kWindows[] = {
    {"frmSpalsh", &touch<frmSpalsh>},
    {"frmLogin", &touch<frmLogin>},
    {"frmLogin2", &touch<frmLogin2>},
    {"frm_Settings", &touch<frm_Settings>},
    {"frmEmployees", &touch<frmEmployees>},
    {"frmMain", &touch<frmMain>},
    {"frmView", &touch<frmView>},
    {"frmFull", &touch<frmFull>, "Please Set Branch Names"},
    {"frmBackup", &touch<frmBackup>},
    {"frmMkDir", &touch<frmMkDir>},
    {"frmFull22", &touchBackupTotals},
    {"frmMain11", &touch<frmMain11>, nullptr, false, &oneTeacherHeld},
    {"frmView2", &touch<frmView2>, nullptr, false, &oneTeacherHeld},
    {"frmCheque", &touch<frmCheque>, "The value must be a numeric currency (Rs.) value"},  // no teacher on screen
    {"frmCheque1", &touch<frmCheque1>},
    {"frmOthCheque", &touch<frmOthCheque>},
    {"frmCBCheque", &touch<frmCBCheque>, nullptr, true},
    {"frmRBCheque", &touch<frmRBCheque>, nullptr, true},
    {"frmBOCCheque", &touch<frmBOCCheque>, nullptr, true},
    {"frmPBCheque", &touch<frmPBCheque>, nullptr, true},
    {"frmSBCheque", &touch<frmSBCheque>, nullptr, true},
    {"frmNSBCheque", &touch<frmNSBCheque>, nullptr, true},
    {"frmRDBCheque", &touch<frmRDBCheque>, nullptr, true},
    {"frmSamCheque", &touch<frmSamCheque>, nullptr, true},
    {"frmHNBCheque", &touch<frmHNBCheque>, nullptr, true},
    {"frmDFCC", &touch<frmDFCC>, nullptr, true},
    {"frmNT", &touch<frmNT>, nullptr, true},
    {"frmGSCheque", &touch<frmGSCheque>, nullptr, true},
    {"frmWFCheque", &touch<frmWFCheque>, nullptr, true},
    {"frmSchBank", &touch<frmSchBank>, nullptr, true},
    {"frmSchBank1", &touch<frmSchBank1>, nullptr, true},
    {"frmReturn", &touch<frmReturn>, nullptr, true},
    {"frmFile", &touch<frmFile>},
};

class EveryWindow : public ProgramTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EveryWindow, LoadsFromItsDesignWithEveryHandler) {
    const WindowCase& c = GetParam();
    forms::Form* w = nullptr;
    if (c.prepare) c.prepare(*program);
    if (c.readsFull) {
        expectMsgBox("Please Set Branch Names");
        forms::form<frmFull>();
        verifyMsgBoxes();
    }
    if (c.boxAtLoad) expectMsgBox(c.boxAtLoad);
    try {
        w = c.touch();
    } catch (const std::logic_error& e) {
        FAIL() << c.name << ": " << e.what();
    }
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isLoaded());
    EXPECT_EQ(w->formName(), c.name);
    EXPECT_FALSE(w->controls().isEmpty());
    // the row touches the class the program lists under that name
    const forms::WindowClass* listed = listedWindow(c.name);
    ASSERT_NE(listed, nullptr) << c.name << " is no window the program lists";
    EXPECT_EQ(listed->touch(), w);
    // A second load builds the controls and connects the handlers afresh.
    w->Unload();
    if (c.boxAtLoad) expectMsgBox(c.boxAtLoad);
    EXPECT_NO_THROW(c.touch());
}

// The rows are the window classes of the program's code, as the program lists them when it starts:
// every class of src/ declared with FORM or CHEQUE_CLASS, however the declaration is written. This
// test program holds the whole of the program's code; its own probe windows are left out.
TEST(EveryWindowListed, EachWindowClassHasItsRow) {
    QStringList found;
    std::map<QString, QString> fileOf;
    for (const forms::WindowClass& w : forms::windowClasses()) {
        const QString file = QString::fromUtf8(w.file);
        if (!ofTheProgram(file)) continue;
        found << QLatin1String(w.name);
        fileOf[QLatin1String(w.name)] = file;
    }
    QStringList listed;
    for (const WindowCase& c : kWindows) listed << QLatin1String(c.name);
    ASSERT_FALSE(found.isEmpty()) << "no window listed by the program";
    for (const QString& n : found)
        EXPECT_TRUE(listed.contains(n)) << n.toStdString() << " (declared in " << fileOf[n].toStdString()
                                        << ") is missing from kWindows";
    for (const QString& n : listed) EXPECT_TRUE(found.contains(n)) << n.toStdString() << " is no window of the code";
    EXPECT_EQ(listed.removeDuplicates(), 0);
    EXPECT_EQ(found.removeDuplicates(), 0) << "two window classes of one name";
}

// Buttons drawn with the style's own icons show them (no private resource of the toolkit is named).
TEST_F(ProgramTest, StyleIconsShowOnTheirButtons) {
    auto* ops = forms::form<frmEmployees>();
    for (forms::CommandButton* b : {ops->cmdFirst, ops->cmdPrevious, ops->cmdNext, ops->cmdLast, ops->cmd_new,
                                    ops->cmd_edit, ops->cmd_delete, ops->cmd_save, ops->cmd_cancel, ops->cmd_close})
        EXPECT_FALSE(qobject_cast<QPushButton*>(b->inputWidget())->icon().isNull()) << b->Name().toStdString();
    auto* settings = forms::form<frm_Settings>();
    EXPECT_FALSE(qobject_cast<QPushButton*>(settings->cmd_default->inputWidget())->icon().isNull());
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& i) { return std::string(i.param.name); });

}  // namespace
