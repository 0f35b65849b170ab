// A failure told to the clerk: report() shows one OK box with the failure's text, title and icon.
#include "support/WindowTest.h"

#include "platform/forms/Failure.h"
#include "platform/vb/Value.h"

#include <stdexcept>

using namespace forms;

class FailureBox : public WindowTest {};

// Each shape of text the program's failures take: what alone, what and why on two lines, why after a
// colon with a last line, a blank line before why, no title (the application title), no icon.
TEST_F(FailureBox, ShowsTextTitleAndIcon) {
    const struct {
        Failure failure;
        const char* text;
        int style;
        const char* title;
    } cases[] = {
        {{.what = "Invalid Database File", .title = "Error", .icon = vbInformation},
         "Invalid Database File", vbInformation, "Error"},
        {{.what = "The salary records could not be read.", .why = "Disk I/O error", .title = "Salary Database",
          .icon = vbCritical},
         "The salary records could not be read.\nDisk I/O error", vbCritical, "Salary Database"},
        {{.what = "The record could not be saved", .why = "Disk full", .title = "Error", .icon = vbCritical,
          .between = ": ", .after = "Nothing was written; the screen keeps what was typed."},
         "The record could not be saved: Disk full\nNothing was written; the screen keeps what was typed.", vbCritical,
         "Error"},
        {{.what = "The backup could not be made.\n\nFile: /b/2009-December.mdb", .why = "Disk full", .title = "BackUp",
          .icon = vbCritical, .between = "\nReason: "},
         "The backup could not be made.\n\nFile: /b/2009-December.mdb\nReason: Disk full", vbCritical, "BackUp"},
        {{.what = "No record with teacher number 7 was found.", .title = "DELETE", .icon = vbExclamation,
          .after = "Nothing was deleted."},
         "No record with teacher number 7 was found.\nNothing was deleted.", vbExclamation, "DELETE"},
        {{.what = "The salary database can only be read.", .icon = vbExclamation},
         "The salary database can only be read.", vbExclamation, ""},
        {{.what = "3021", .why = "No current record.", .between = ""}, "3021No current record.", vbOKOnly, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.failure.text(), QString::fromUtf8(c.text));
        expectMsgBox(QString::fromUtf8(c.text), c.style, QString::fromUtf8(c.title));
        report(c.failure);
        verifyMsgBoxes();
    }
    ASSERT_EQ(msgBoxes().size(), 7);
    EXPECT_EQ(msgBoxes()[5].title, "Tarvo");
    EXPECT_EQ(msgBoxes()[5].buttons(), vbOKOnly);
}

// An error that escapes a handler, and one a handler traps, keep the runtime's words.
TEST_F(FailureBox, RuntimeAndTrappedErrors) {
    expectMsgBox("Run-time error '6':\n\nOverflow", vbCritical, "");
    report(runtimeError(vb::Error(6, "Overflow")));
    expectMsgBox("Run-time error:\n\nout of range", vbCritical, "");
    report(runtimeError(std::out_of_range("out of range")));

    const vb::Error noRow(3021, "No current record.");
    expectMsgBox("3021No current record.", vbOKOnly, "");
    EXPECT_FALSE(trapErrors(TrapText::NumberAndDescription, [&] { throw noRow; }));
    expectMsgBox("No current record.", vbOKOnly, "");
    EXPECT_FALSE(trapErrors(TrapText::Description, [&] { throw noRow; }));
    EXPECT_TRUE(trapErrors(TrapText::Description, [] {}));
    verifyMsgBoxes();
}
