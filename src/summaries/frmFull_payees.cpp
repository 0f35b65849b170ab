// "Full Details": the 18 payee totals, the "Bank Report" panel and the bank summary DR19.
#include "summaries/frmFull.h"

#include "admin/frmLogin.h"
#include "platform/db/RecordsetRows.h"
#include "platform/sys/Printer.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "records/frmMain.h"
#include "summaries/DR19.h"
#include "summaries/PayeeTotals.h"

namespace {

const QString Money = QStringLiteral(".00");

// The values of the current row added in order; Null when every one is Null.
vb::Value addedValues(const db::Recordset& rs) {
    vb::Value sum = vb::Value::null();
    for (int i = 0; i < rs.Fields().Count(); ++i) {
        const vb::Value v = rs.Fields(i).Value();
        if (!v.isNull()) sum = sum.isNull() ? vb::Value(v.toDouble()) : vb::Value(sum.toDouble() + v.toDouble());
    }
    return sum;
}

}  // namespace

forms::TextBox* frmFull::payeeBox(const summaries::Payee& p) const {
    return namedControl<forms::TextBox>(QString::fromLatin1(p.box), "the payee totals");
}

void frmFull::ComputePayeeTotals() {
    for (std::size_t i = 0; i < summaries::Payees.size(); ++i) {
        const summaries::Payee& p = summaries::Payees[i];
        db::Recordset rs;
        rs.setCursorLocation(db::adUseClient);
        rs.Open(QString::fromLatin1(p.query), FullConnection, db::adOpenStatic, db::adLockOptimistic, -1);
        PayeeRecordsets[i] = rs;
        forms::TextBox* box = payeeBox(p);
        const vb::Value total = addedValues(rs);
        if (total.isNull()) {
            box->setText(QStringLiteral("0.00"));
        } else {
            box->setText(total.toString());
            box->setText(vb::Format(vb::Value(box->Text()), Money));
        }
        DR19().setDataSource(db::RecordsetRows(rs));
        DR19().control(summaries::reportLabelOf(p)).setCaption(box->Text());
    }
    // The Full Amount adds the totals as shown, each already rounded.
    double sum = 0;
    for (const summaries::Payee& p : summaries::Payees)
        sum += vb::Val(payeeBox(p)->Text());
    Text19->setText(vb::numberText(sum));
    Text19->setText(vb::Format(vb::Value(Text19->Text()), Money));
    DR19().control(summaries::FullAmountReportLabel).setCaption(Text19->Text());
}

void frmFull::Command8_Click() {
    Frame8->setVisible(true);
    Frame5->setVisible(false);
    Frame6->setVisible(false);
    for (const summaries::Payee& p : summaries::Payees)
        payeeBox(p)->setLocked(true);
    Text19->setLocked(true);
    Option19->setValue(true);
}

void frmFull::Command4_Click() {
    sys::printer().setOrientation(sys::Printer::Portrait);
    try {
        ComputePayeeTotals();
    } catch (const vb::Error& e) {
        forms::report({.what = QStringLiteral("The bank summary could not be made: the payee totals could not be read."),
                       .why = e.description(), .title = QStringLiteral("Bank Summary"), .icon = forms::vbCritical});
        return;
    }
    DR19().Show();
    DR19().control(summaries::DR19School).setCaption(forms::form<frmLogin>()->txtSN->Text());
    DR19().control(summaries::DR19Address).setCaption(forms::form<frmLogin>()->txtSA->Text());
    DR19().control(summaries::DR19Year).setCaption(forms::form<frmMain>()->lblYear->Caption());
    DR19().control(summaries::DR19Month).setCaption(forms::form<frmMain>()->lblMonth->Caption());
}

void frmFull::Command20_Click() {
    Frame8->setVisible(false);
    Frame3->setVisible(false);
}
