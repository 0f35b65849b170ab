// "Full Details": the load step.
#include "summaries/frmFull.h"

#include "admin/frmLogin.h"
#include "data/ConnectionStrings.h"
#include "data/FieldText.h"
#include "data/SalaryRecord.h"
#include "data/SchoolSettings.h"
#include "records/frmMain.h"
#include "summaries/BranchCities.h"

namespace {

void openSalaryDatabase(db::Connection& con) {
    con.Open(data::salaryConnectionString(), QString(), QString(), -1);
}

const QString WindowCaption = QStringLiteral("Salary Database");

}  // namespace

const summaries::ColumnTotalsSetup& frmFull::setup() const {
    static const summaries::ColumnTotalsSetup s{&openSalaryDatabase, &summaries::columnTotalsPass, true,
                                                [] { return forms::form<frmMain>()->Label78->Caption(); }};
    return s;
}

void frmFull::Form_Load() {
    admin::initResources();
    setCaption(WindowCaption);
    try {
        LoadColumnTotals();
        cmd_apply->setEnabled(true);
        // The totals keep the connection they were read on; the rest of the window works on a new one.
        setCaption(WindowCaption);
        FullConnection = db::Connection();
        setup().openConnection(FullConnection);
        if (const QString problem = ReadBranchCities(); !problem.isEmpty()) {
            FailLoad({.what = QStringLiteral("The branch cities could not be read"), .why = problem + QLatin1Char('.'),
                      .title = QStringLiteral("Branch City"), .icon = forms::vbCritical,
                      .between = QStringLiteral(": ")});
            return;
        }
        Frame5->setVisible(false);
        ComputePayeeTotals();
    } catch (const vb::Error& e) {
        FailLoad(e);
        return;
    }
    Frame8->setVisible(false);
    ShowBanners();
    Frame3->setVisible(false);
    Frame6->setVisible(false);
    Option3->setValue(true);
    FillLoanLists();
    // Cities that still hold the delivered placeholders were never set.
    if (txtGS->Text() == QLatin1String("City 12") || txtBOC->Text() == QLatin1String("City 3") ||
        txtPB->Text() == QLatin1String("City 4")) {
        forms::MsgBox(QStringLiteral("Please Set Branch Names"), forms::vbOKOnly, QStringLiteral("Branch Name"));
        Command2_Click();
    }
    Image4->setVisible(false);
    Image5->setVisible(false);
}

forms::TextBox* frmFull::cityBox(const summaries::BranchCity& b) const {
    return namedControl<forms::TextBox>(QString::fromLatin1(b.box), "the branch cities");
}

// The first row of Bank: the key and the twelve cities, each by its column's name. No row leaves the boxes
// empty; a table without a column of the school row fills none of them and gives the sentence that names
// it, before the query that sorts by the school's name.
QString frmFull::ReadBranchCities() {
    if (QString lacks = data::schoolSettingsLacks(FullConnection); !lacks.isEmpty()) return lacks;
    db::Recordset bank;
    bank.setCursorLocation(db::adUseClient);
    bank.setLockType(db::adLockOptimistic);
    bank.setCursorType(db::adOpenStatic);
    bank.Open(QStringLiteral("select * FROM BANK ORDER BY BANK.SN;"), FullConnection, db::adOpenDynamic,
              db::adLockPessimistic, -1);
    if (bank.RecordCount() == 0) return {};
    bank.MoveFirst();
    QList<data::ColumnShown> shown{{txtSN, "sno"}};
    for (const summaries::BranchCity& b : summaries::BranchCities) shown.append({cityBox(b), b.column});
    QString problem;
    data::showNamedColumns(bank, QStringLiteral("Bank"), shown, &problem);
    return problem;
}

// The loan-bank list with "All" in place of "None", under a prompt.
void frmFull::FillLoanLists() {
    const std::pair<forms::ComboBox*, const char*> lists[] = {{cmbLoanBank3, "Bank Loan I"},
                                                              {cmbLoanBank4, "Bank Loan II"}};
    for (auto [combo, prompt] : lists) {
        combo->setText(QString::fromLatin1(prompt));
        for (const QString& bank : data::loanBankList())
            combo->AddItem(bank == QLatin1String("None") ? QStringLiteral("All") : bank);
    }
}

void frmFull::ReopenFullRecordset(const QString& query) {
    if (FullRecordset.State() != db::adStateClosed) FullRecordset.Close();
    FullRecordset.Open(query, FullRecordset.ActiveConnection(), db::adOpenDynamic, db::adLockPessimistic, -1);
}
