#pragma once
// The main window over a temporary copy of the delivered database, with helpers to add teachers and to
// read what the screen shows.

#include "data/SalaryRecord.h"
#include "records/frmMain.h"
#include "support/WindowTest.h"

#include <QVariantMap>

class MainWindowTest : public ProgramTest {
protected:
    // Adds a teacher (name "Teacher <no>" unless given; every other amount 0).
    void teacher(int no, QVariantMap values = {}) {
        values.insert(QStringLiteral("TeaNo"), no);
        if (!values.contains(QStringLiteral("Name"))) values.insert(QStringLiteral("Name"), QStringLiteral("Teacher %1").arg(no));
        program->insertSP(values);
    }
    // Loads the main window as the login does: writing the role loads it.
    frmMain* open(const QString& role = QStringLiteral("Administrator")) {
        forms::form<frmMain>()->Label72->setCaption(role);
        return forms::form<frmMain>();
    }
    // The main window loaded and shown over a pay period, as "Next" of the pay period window leaves it.
    frmMain* openInPayMonth(const QString& year, const QString& month,
                            const QString& role = QStringLiteral("Administrator")) {
        frmMain* w = open(role);
        w->lblYear->setCaption(year);
        w->lblMonth->setCaption(month);
        w->Show();
        return w;
    }
    // Text of a record box by name (text box or combo).
    static QString text(frmMain* w, const QString& box) {
        forms::Control* c = w->control(box);
        if (auto* t = qobject_cast<forms::TextBox*>(c)) return t->Text();
        if (auto* b = qobject_cast<forms::ComboBox*>(c)) return b->Text();
        ADD_FAILURE() << "no box " << box.toStdString();
        return {};
    }
    // The 46 boxes and Label89, as the user sees them.
    static QStringList screen(frmMain* w) {
        QStringList s;
        for (const QString& box : data::salaryBoxNames()) s << text(w, box);
        s << w->Label89->Caption();
        return s;
    }
    static QString counter(frmMain* w) {
        return w->lbl_rec->Caption() + " of " + w->lbl_total->Caption();
    }
};
