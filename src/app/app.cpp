#include "app/app.h"

#include "admin/frmLogin.h"
#include "admin/frmSpalsh.h"
#include "data/ConnectionStrings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/sys/DatabaseLock.h"
#include "platform/sys/ProgramFolder.h"

#include <QApplication>
#include <QDir>

namespace app {

QString databaseProblem() {
    const QString path = QDir::toNativeSeparators(sys::databasePath());
    const auto problem = [&](const QString& why) {
        return QStringLiteral("The salary database cannot be used:\n%1\n\n%2").arg(path, why);
    };
    try {
        db::Connection cn = data::openSettingsConnection();
        // The tables every window reads, and the single rows of the settings tables. A table is proved
        // there by a select that reads none of its rows, a settings row by reading at most one.
        const struct { const char* table; bool needsRow; } tables[] = {
            {"SP", false}, {"Bank", true}, {"Custom", true}, {"Emptab", false},
        };
        for (const auto& t : tables) {
            db::Recordset rs;
            const QString table = QString::fromLatin1(t.table);
            try {
                rs.Open(QStringLiteral("select * from %1 limit %2").arg(table).arg(t.needsRow ? 1 : 0), cn,
                        db::adOpenStatic, db::adLockReadOnly);
            } catch (const vb::Error&) {
                return problem(QStringLiteral("The table %1 is missing.").arg(table));
            }
            if (t.needsRow && rs.RecordCount() == 0) return problem(QStringLiteral("The table %1 has no row.").arg(table));
        }
    } catch (const vb::Error& e) {
        return problem(e.description());
    }
    return QString();
}

std::unique_ptr<sys::DatabaseLock> lockDatabase(QString* refusal) {
    auto lock = std::make_unique<sys::DatabaseLock>(sys::databasePath());
    if (lock->isHeld()) return lock;
    const QString path = QDir::toNativeSeparators(sys::databasePath());
    *refusal = lock->inUse()
                   ? QStringLiteral("The salary database is in use by another copy of the program:\n%1\n\n"
                                    "Only one copy may work on it at a time. Close the other copy, then start again.")
                         .arg(path)
                   : QStringLiteral("The salary database cannot be locked for this copy of the program:\n%1\n\n%2")
                         .arg(path, lock->error());
    return nullptr;
}

int run(int argc, char** argv) {
    QApplication a(argc, argv);
    forms::setupPlatform();
    forms::setQuitOnEnd(true);
    if (const QString problem = databaseProblem(); !problem.isEmpty()) {
        forms::MsgBox(problem, forms::vbCritical);
        return 1;
    }
    QString refusal;
    const std::unique_ptr<sys::DatabaseLock> lock = lockDatabase(&refusal);
    if (!lock) {
        forms::MsgBox(refusal, forms::vbCritical);
        return 1;
    }
    forms::form<frmSpalsh>()->Show();
    return a.exec();
}

}  // namespace app
