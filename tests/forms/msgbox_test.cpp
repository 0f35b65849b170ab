// The real message box (the dialog shown when no test responder answers).
#include "platform/forms/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

using namespace forms;

namespace {
// The least a title bar needs for the whole title: its text, the window's icon and three buttons (each
// as wide as the bar is high) and half a bar's margin at each end.
int leastTitleBar(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(font).horizontalAdvance(title) + 5 * bar;
}
}  // namespace

// The box is wide enough for its whole title, whatever its text; its text and buttons stay as asked.
TEST(MsgBoxDialog, TitleShowsWhole) {
    const struct {
        const char* text;
        int style;
        const char* title;
        QStringList buttons;
    } cases[] = {
        {"Last Record", vbExclamation, "Last", {"OK"}},
        {"First Record", vbExclamation, "First", {"OK"}},
        {"OK", vbOKOnly, "Salary is Less than Zero ", {"OK"}},
        {"Delete?", vbYesNo + vbQuestion, "The record has been deleted successfully.", {"Yes", "No"}},
        {"The value must be a numeric currency (Rs.) value", vbCritical, "Bad Number", {"OK"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto box = msgBoxDialog({QString::fromLatin1(c.text), c.style, QString::fromLatin1(c.title)});
        box->show();
        EXPECT_EQ(box->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
        EXPECT_GE(box->width(), leastTitleBar(QString::fromLatin1(c.title)));
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(QString::fromLatin1(c.text)))
            << "the text on one line";
        QStringList shown;
        for (QAbstractButton* b : box->buttons()) shown << b->text().remove(u'&');
        shown.sort();
        QStringList asked = c.buttons;
        asked.sort();
        EXPECT_EQ(shown, asked);
        box->hide();
    }
}

// Each button answers as the style says; Esc answers the safe answer where the box has an escape.
TEST(MsgBoxDialog, ButtonsAnswer) {
    const auto box = msgBoxDialog({QStringLiteral("Save?"), vbYesNoCancel + vbDefaultButton2, QStringLiteral("Save")});
    QMap<QString, int> answers;
    for (QAbstractButton* b : box->buttons()) answers[b->text().remove(u'&')] = b->property("vbAnswer").toInt();
    EXPECT_EQ(answers, (QMap<QString, int>{{"Yes", vbYes}, {"No", vbNo}, {"Cancel", vbCancel}}));
    EXPECT_EQ(box->defaultButton()->property("vbAnswer").toInt(), vbNo);
    EXPECT_EQ(box->escapeButton()->property("vbAnswer").toInt(), vbCancel);
}
