#pragma once
// The main window shown for the pay period 2012 June (the fixture's clock says 2012-06-15), with helpers
// to read the mode from the buttons and to read stored rows.

#include "records/MainFixture.h"

class EditTest : public MainWindowTest {
protected:
    frmMain* openShown(const QString& role = QStringLiteral("Administrator")) {
        return openInPayMonth("2012", "June", role);
    }
    // A fresh program (database and windows) inside one test, for tables of cases.
    void restart() {
        forms::resetProgram();
        program.reset();
        program = std::make_unique<TempProgram>();
    }
    // "Update" answered Yes.
    void edit(frmMain* w) {
        expectMsgBox("Do you really want to modify the current record?", forms::vbYesNo | forms::vbExclamation, "DELETE",
                     forms::vbYes);
        click(w->cmdUpdate);
        verifyMsgBoxes();
    }
    // A fresh program with teachers 1 (basic salary 1000) and 2, teacher 1 being edited.
    frmMain* editFirstOfTwo() {
        restart();
        teacher(1, {{"BS", 1000}});
        teacher(2);
        frmMain* w = openShown();
        edit(w);
        return w;
    }
    void save(frmMain* w) {
        expectMsgBox("The record has been saved successfully.", forms::vbOKOnly, "ADD");
        click(w->cmdSave);
        verifyMsgBoxes();
    }
    void cancel(frmMain* w) {
        expectMsgBox("Do you really want to cancel this update?", forms::vbYesNo | forms::vbExclamation, "CANCEL",
                     forms::vbYes);
        click(w->cmdCancel);
    }
    // The whole table, rows in teacher-number order.
    QList<QStringList> rows() const { return program->query("select * from SP order by TeaNo, rowid"); }
    QStringList row(int teaNo) const {
        const auto r = program->query(QStringLiteral("select * from SP where TeaNo = %1").arg(teaNo));
        return r.isEmpty() ? QStringList() : r.first();
    }
    QString column(int teaNo, const QString& col) const {
        return program->value(QStringLiteral("select %1 from SP where TeaNo = %2").arg(col).arg(teaNo));
    }

    // The mode as the buttons and locks show it: the groups that are on, "?" after a group that is
    // partly on.
    static QString modeOf(frmMain* w) {
        struct Group {
            const char* label;
            QStringList names;
            bool visibility;
        };
        static const Group groups[] = {
            {"Add", {"cmdAdd"}, true},
            {"Save", {"cmdSave"}, true},
            {"Update", {"cmdUpdate"}, false},
            {"Delete", {"cmdDelete"}, false},
            {"Move", {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"}, false},
            {"Clear", {"cmdClear"}, false},
            {"Cancel", {"cmdCancel"}, false},
            {"Launch", {"Command9", "cmdView", "cmdHistory", "cmdBackUp", "cmdFuDetail", "cmdCheque", "cmdOCheque",
                        "cmdPrint", "cmdExit"},
             false},
        };
        QStringList s;
        auto add = [&s](const QString& label, int on, int all) {
            if (on == all) s << label;
            else if (on > 0) s << label + "?";
        };
        for (const Group& g : groups) {
            int on = 0;
            for (const QString& n : g.names) {
                forms::Control* b = w->control(n);
                on += g.visibility ? b->Visible() : b->Enabled();
            }
            add(g.label, on, int(g.names.size()));
        }
        int locked = 0;
        const QStringList boxes = data::salaryBoxNames();
        for (const QString& n : boxes) {
            forms::Control* c = w->control(n);
            if (auto* t = qobject_cast<forms::TextBox*>(c)) locked += t->Locked();
            else if (auto* b = qobject_cast<forms::ComboBox*>(c)) locked += b->Locked();
        }
        add("Locked", locked, int(boxes.size()));
        return s.join(' ');
    }
    static inline const QString Browse = "Add Update Delete Move Launch Locked";
    static inline const QString Adding = "Save Cancel";
    static inline const QString Editing = "Save Clear Cancel";
};
