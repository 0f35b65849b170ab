#include "records/frmView.h"

#include "data/ConnectionStrings.h"
#include "families/MoneyPass.h"
#include "records/frmMain.h"

#include <stdexcept>

namespace {
records::RecordScreen* mainWindow() { return forms::form<frmMain>(); }

// The pick's target is the main window; any other is a programming mistake.
frmMain& mainOf(records::RecordScreen& target) {
    auto* w = dynamic_cast<frmMain*>(&target);
    if (!w) throw std::logic_error("frmView: the pick's target " + target.formName().toStdString() + " is not frmMain");
    return *w;
}

void openSalaryDatabase(db::Connection& con) {
    con.Open(data::salaryConnectionString(), QString(), QString(), -1);
}

// "Save" is shown exactly while the main window adds or edits a record: a pick would overwrite it.
bool mainWindowBrowsing(records::RecordScreen& target) {
    if (!mainOf(target).EditingRecord()) return true;
    forms::MsgBox(QStringLiteral("A record is being added or edited in the main window.\n"
                                 "Save or cancel it before picking another record."),
                  forms::vbExclamation, QStringLiteral("Salary Database"));
    return false;
}

void switchOffUpdate(records::RecordScreen& target) { mainOf(target).cmdUpdate->setEnabled(false); }
}  // namespace

const forms::Design& frmView::design() const {
    static const forms::Design d = records::recordGridDesign("DG1", QStringLiteral("Salary Database"));
    return d;
}

const records::RecordGridSetup& frmView::setup() const {
    static const records::RecordGridSetup s{"DG1",           &mainWindow,         &openSalaryDatabase,
                                            &records::gridPass, &mainWindowBrowsing, &switchOffUpdate};
    return s;
}
