#include "data/SalaryRecord.h"

#include "data/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Conversions.h"

#include <QHash>

namespace data {

namespace {
using G = SalaryGroup;
constexpr bool N = true, T = false;
}  // namespace

// pos, column, group, number, box, frame, caption, grid heading
const std::array<SalaryField, SalaryFieldCount> SalaryFields{{
    {0, "TeaNo", G::Identity, N, "txtTeaNo", "Frame6", "Teacher  No", "No"},
    {1, "Name", G::Identity, T, "txtName", "Frame6", "Teacher Name", "Name"},
    {2, "BS", G::Earnings, N, "txtBS", "Frame4", "Basic Salary", "Basic"},
    {3, "CoLe", G::Earnings, N, "txtCoLE", "Frame4", "Cost of leaving ", "Cost of Leaving"},
    {4, "FA", G::Earnings, N, "txtFA", "Frame4", "Festival Advance", "Festival Ad."},
    {5, "Incre", G::Earnings, N, "txtIncre", "Frame4", "Arrears", "Increment"},
    {6, "SpA", G::Earnings, N, "txtSpA", "Frame4", "Special Advance", "Special Ad."},
    {7, "Total", G::Derived, N, "txtTotal", "Frame4", "Total", "Total"},
    {8, "WNOP", G::PaySheet, N, "txtWNOP", "Frame1", "WOP", "WNOP"},
    {9, "Stamp", G::PaySheet, N, "txtStamp", "Frame1", "Stamp", "Stamp"},
    {10, "Agra", G::PaySheet, N, "txtAgra", "Frame1", "Agrahara", "Agrahara"},
    {11, "EDCS", G::PaySheet, N, "txtEDCS", "Frame1", "EDCS", "EDCS"},
    {12, "PrLoan", G::PaySheet, N, "txtPrLoan", "Frame1", "Property Loan", "Prop. Loan"},
    {13, "LoanCom", G::PaySheet, N, "txtComLoan", "Frame1", "Computer Loan", "Com. Loan"},
    {14, "LoanSchI", G::Welfare, N, "txtLoanSchoolI", "Frame9", "Other Loan I", "LoanSchI"},
    {15, "LoanSchII", G::Welfare, N, "txtLoanSchoolII", "Frame9", "Other Loan II", "LoanSchII"},
    {16, "FestiAd", G::PaySheet, N, "txtFestiAd", "Frame1", "Festival Advance", "Festi. Ad"},
    {17, "Welfare", G::Welfare, N, "txtWelfare", "Frame9", "Welfare Fee", "Welfare"},
    {18, "OthLoanII", G::PaySheet, N, "txtOthLoanII", "Frame1", "Other Loan II", "LoanSchIII"},
    {19, "WelfareLoan", G::Welfare, N, "txtWelfareLoan", "Frame9", "Welfare Loan", "WF Loan"},
    {20, "Gurusetha", G::BankLoan, N, "txtGuruS", "Frame10", "Gurusetha", "GuruSetha"},
    {21, "TenMLoan", G::PaySheet, N, "txtTenMLoan", "Frame1", "Ten Month Loan", "Ten M.Loan"},
    {22, "TotalDedu", G::Derived, N, "txtTotalDedu", "Frame11", "Total Deduction", "Total Deduc"},
    {23, "FAmount", G::Derived, N, "txtFAmount", "Frame11", "Net Pay", "Full Amount"},
    {24, "Dedu", G::Derived, N, "txtDedu", "Frame1", "", "Deduction"},
    {25, "Dedu1", G::Derived, N, "txtDedu1", "Frame10", "", "Deduction1"},
    {26, "PriAll", G::Earnings, N, "txtPriAll", "Frame4", "Princi; Allowance", "Pri;Allowance"},
    {27, "OthAll", G::Earnings, N, "txtOthAll", "Frame4", "Incre: Allowance", "Other Allowance"},
    {28, "WnopArr", G::PaySheet, N, "txtWNOPArr", "Frame1", "WOP Arrears", "WOP Arreas"},
    {29, "HouseRent", G::PaySheet, N, "txtHouseRent", "Frame1", "House Rent", "House Rent"},
    {30, "Dedu2", G::Derived, N, "txtDedu2", "Frame11", "Full Amount", "Deduction2"},
    {31, "AccNum", G::Account, T, "txtAccNum", "Frame6", "Acc: Number", "ACC; No"},
    {32, "Bank", G::Account, T, "cmbBank", "Frame6", "Bank", "Bank"},
    {33, "OthLoanI", G::PaySheet, N, "txtOthLoanI", "Frame1", "Other Loan I", "Other Loan I"},
    {34, "LoanSchIII", G::BankLoan, N, "txtLoanSchoolIII", "Frame10", "Bank Loan I", "Other Loan III"},
    {35, "Guruacc", G::Account, T, "txtGuruAcc", "Frame2", "Acc: Num", "Guru Acc No"},
    {36, "Gurubank", G::Account, T, "cmbGuruBank", "Frame2", "Bank", "Guru Bank"},
    {37, "Title", G::Identity, T, "cmbTitle", "Frame6", "", "Title"},
    {38, "WFTot", G::Derived, N, "txtWFTot", "Frame9", "", "Welfare Total"},
    {39, "PSNo", G::Identity, T, "txtPSNo", "Frame6", "Pay Sheet  No.", "Sal: No"},
    {40, "loanAcc", G::Account, T, "txtLoanAcc", "Frame3", "Acc: Num", "loanAcc"},
    {41, "loanBank", G::Account, T, "cmbLoanBank", "Frame3", "Bank", "loanBank"},
    {42, "loanAcc1", G::Account, T, "txtLoanAcc1", "Frame8", "Acc: Num", "loanAcc1"},
    {43, "loanBank1", G::Account, T, "cmbLoanBank1", "Frame8", "Bank", "loanBank1"},
    {44, "LoanSchIV", G::BankLoan, N, "txtLoanSchoolIV", "Frame10", "Bank Loan II", "LoanSchIV"},
    {45, "BLTot", G::Derived, N, "txtBLoan", "Frame10", "", "BLTot"},
}};

namespace {
template <class Key> const SalaryField* find(const QString& name, Key key) {
    static const QHash<QString, const SalaryField*> index = [key] {
        QHash<QString, const SalaryField*> h;
        for (const SalaryField& f : SalaryFields) h.insert(key(f), &f);
        return h;
    }();
    return index.value(name.toLower(), nullptr);
}
}  // namespace

const SalaryField* salaryFieldByBox(const QString& box) {
    return find(box, [](const SalaryField& f) { return QString::fromLatin1(f.box).toLower(); });
}

const SalaryField* salaryFieldByColumn(const QString& column) {
    return find(column, [](const SalaryField& f) { return QString::fromLatin1(f.column).toLower(); });
}

QStringList salaryBoxNames() {
    QStringList names;
    for (const SalaryField& f : SalaryFields) names << QString::fromLatin1(f.box);
    return names;
}

const QStringList& salaryBankList() {
    static const QStringList l{"Return", "None",    "Cheque", "Commercial", "Rural", "Peoples", "BOC",
                               "Seylan", "NSB",     "Regional D.B", "Sampath", "HNB", "DFCC", "Nation Trust"};
    return l;
}

const QStringList& loanBankList() {
    static const QStringList l = [] {
        QStringList b = salaryBankList().mid(1);
        b << "Financial Co." << "Other";
        return b;
    }();
    return l;
}

const QStringList& viewerBankList() {
    static const QStringList l = salaryBankList().mid(1, 11);
    return l;
}

const QStringList& viewerLoanBankList() {
    static const QStringList l = viewerBankList() + QStringList{"Financial Co.", "Other"};
    return l;
}

bool inBankList(const QStringList& list, const QString& text) {
    const auto fold = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    for (const QString& entry : list) {
        if (entry.size() != text.size()) continue;
        qsizetype i = 0;
        while (i < text.size() && fold(entry[i]) == fold(text[i])) ++i;
        if (i == text.size()) return true;
    }
    return false;
}

const QStringList& guruBankList() {
    static const QStringList l{"None", "Peoples"};
    return l;
}

const QStringList& titleList() {
    static const QStringList l{"Mr. ", "Miss. ", "Mrs. ", "Rev. "};
    return l;
}

namespace {
// One cell as the text of its box. A cell without a value, a number column holding no number, or a
// value that has no text shows as an empty box: the record stays reachable, and "Save" refuses the
// empty box until the clerk fills it.
QString cellText(const SalaryField& f, const vb::Value& v) {
    if (v.isNull() || v.isEmpty()) return {};
    try {
        if (f.number && !v.isNumeric()) {
            double d = 0;
            return vb::tryCDbl(v.toString(), &d) ? vb::numberText(d) : QString();
        }
        return v.toString();
    } catch (const vb::Error&) {
        return {};
    }
}

}  // namespace

bool salaryRowTexts(const db::Recordset& rs, QStringList* texts, QString* problem) {
    QStringList out;
    out.reserve(SalaryFieldCount);
    try {
        // Each box by its column's name, wherever the column stands in the table.
        static const QStringList columns = [] {
            QStringList names;
            for (const SalaryField& f : SalaryFields) names << QString::fromLatin1(f.column);
            return names;
        }();
        const QList<int> at = columnPositions(rs, columns);
        if (QString missing = missingColumns(QStringLiteral("SP"), columns, at); !missing.isEmpty()) {
            *problem = std::move(missing);
            return false;
        }
        for (const SalaryField& f : SalaryFields) out << cellText(f, rs.Fields(at.at(f.pos)).Value());
    } catch (const vb::Error& e) {  // a closed record set, or no current row
        *problem = e.description();
        return false;
    }
    *texts = std::move(out);
    return true;
}
}  // namespace data
