#pragma once
// One teacher's salary row of table SP: the 46 columns in the delivered table's order (each read and
// written by its name), the box of the record screens that shows each, and the code lists of the five
// list columns.

#include <QString>
#include <QStringList>
#include <array>

namespace db { class Recordset; }

namespace data {

enum class SalaryGroup { Identity, Earnings, PaySheet, Welfare, BankLoan, Derived, Account };

struct SalaryField {
    int pos;
    const char* column;       // column name in SP (compared without case)
    SalaryGroup group;
    bool number;              // numeric column
    const char* box;          // control on the record screens (TextBox, or ComboBox for list columns)
    const char* frame;        // frame of the main window holding the box
    const char* caption;      // caption beside the box ("" when none)
    const char* gridHeading;  // heading in the record grid
    bool combo() const { return box[0] == 'c'; }
    bool amount() const { return number && group != SalaryGroup::Identity; }  // the 34 money boxes
};

constexpr int SalaryFieldCount = 46;
extern const std::array<SalaryField, SalaryFieldCount> SalaryFields;

// Look-ups; null when there is none. Column names are compared without case.
const SalaryField* salaryFieldByBox(const QString& box);
const SalaryField* salaryFieldByColumn(const QString& column);
// The 46 box names in position order.
QStringList salaryBoxNames();

// Code lists (the combos are filled by appending these in order; the indices are fixed).
const QStringList& salaryBankList();  // cmbBank: 0 "Return", 1 "None", 2 "Cheque" ...
const QStringList& loanBankList();    // cmbLoanBank, cmbLoanBank1: 0 "None" ... 14 "Other"
const QStringList& guruBankList();    // cmbGuruBank: 0 "None", 1 "Peoples"
const QStringList& titleList();       // cmbTitle: 0 "Mr. " ... (each with its trailing blank)
// The history viewer's shorter lists: cmbBank "None" ... "HNB" (11), the loan banks those and
// "Financial Co.", "Other" (13).
const QStringList& viewerBankList();
const QStringList& viewerLoanBankList();
// Whether a bank text is an entry of list as the letters and totals find it: the whole text, letter case
// ignored for A to Z only (as the database compares), nothing trimmed.
bool inBankList(const QStringList& list, const QString& text);

// The current row of rs as the 46 texts the boxes show, each column found by its name wherever it stands:
// numbers as general number text, text as stored; a column without a value (Null), a number column
// holding no number and a value without text give an empty text. Returns false, with a sentence for the
// user in *problem, when there is no current row or a column is missing (named); the texts are then
// incomplete and must not be shown.
bool salaryRowTexts(const db::Recordset& rs, QStringList* texts, QString* problem);
}  // namespace data
