// "Full Details": the branch cities of the "Deposit Branch" panel.
#include "summaries/frmFull.h"

#include "admin/frmLogin.h"
#include "data/FieldText.h"
#include "platform/db/SqlText.h"
#include "summaries/BranchCities.h"

void frmFull::LockBranchCities(bool locked) {
    for (const summaries::BranchCity& b : summaries::BranchCities)
        cityBox(b)->setLocked(locked);
}

void frmFull::Command2_Click() {
    LockBranchCities(true);
    Frame5->setVisible(true);
    cmd_apply->setEnabled(false);
    cmd_Change->setEnabled(true);
    Command3->setEnabled(true);
    Frame8->setVisible(false);
    Frame6->setVisible(false);
}

void frmFull::cmd_Change_Click() {
    LockBranchCities(false);
    cmd_apply->setEnabled(true);
    Command3->setEnabled(false);
    cmd_Change->setEnabled(false);
}

// Stores the twelve cities without their outer blanks, quotes doubled. Only a statement that ran and
// changed the row is reported as a success; otherwise the panel stays as it is, with the typed texts.
void frmFull::cmd_apply_Click() {
    QString sql = QStringLiteral(" UPDATE bank SET ");
    for (std::size_t i = 0; i < summaries::BranchCities.size(); ++i) {
        const summaries::BranchCity& b = summaries::BranchCities[i];
        const QString city = data::trimBlanks(cityBox(b)->Text());
        sql += QStringLiteral(" %1 = '").arg(QLatin1String(b.column)) + db::sqlText(city) +
               (i + 1 < summaries::BranchCities.size() ? QStringLiteral("',") : QStringLiteral("'"));
    }
    QString problem;
    try {
        if (FullConnection.Execute(sql) == 0) problem = QStringLiteral("The school details row is missing from the database.");
    } catch (const vb::Error& e) {
        problem = e.description();
    }
    if (!problem.isEmpty()) {
        forms::report({.what = QStringLiteral("The branch cities could not be stored; nothing was changed."),
                       .why = problem, .title = QStringLiteral("Branch City"), .icon = forms::vbCritical});
        return;
    }
    LockBranchCities(true);
    Frame5->setVisible(false);
    Command3->setEnabled(true);
    cmd_Change->setEnabled(true);
    forms::MsgBox(QStringLiteral("Successfully Changed"), forms::vbOKOnly, QStringLiteral("Success"));
}

void frmFull::Command3_Click() { Frame5->setVisible(false); }
