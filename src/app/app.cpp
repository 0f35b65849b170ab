#include "app/app.h"

#include "admin/frmLogin.h"
#include "admin/frmSpalsh.h"
#include "data/ConnectionStrings.h"
#include "data/FieldText.h"
#include "data/SchoolSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"
#include "platform/forms/Failure.h"
#include "platform/sys/DatabaseLock.h"
#include "platform/sys/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace app {

QString databaseProblem() {
    const QString path = QDir::toNativeSeparators(sys::databasePath());
    const auto problem = [&](const QString& why) {
        return QStringLiteral("The salary database cannot be used:\n%1\n\n%2").arg(path, why);
    };
    try {
        db::Connection cn = data::openSettingsConnection();
        // The tables every window reads, the single rows of the settings tables and the columns of the
        // school row. A table is proved there by a select that reads none of its rows, a settings row by
        // reading at most one.
        const struct {
            const char* table;
            bool needsRow;
            QString (*lacks)(const db::Recordset&);  // the sentence naming the columns it lacks
        } tables[] = {
            {"SP", false, nullptr}, {"Bank", true, &data::schoolSettingsLacks}, {"Custom", true, nullptr},
            {"Emptab", false, nullptr},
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
            if (const QString lacks = t.lacks ? t.lacks(rs) : QString(); !lacks.isEmpty())
                return problem(data::asSentence(lacks));
        }
    } catch (const vb::Error& e) {
        return problem(e.description());
    }
    return QString();
}

QString readOnlyNotice() {
    const QString path = sys::databasePath();
    const auto writable = [](const QString& p, int mode) {
        return ::faccessat(AT_FDCWD, QFile::encodeName(p).constData(), mode, AT_EACCESS) == 0;
    };
    QString why;
    if (!writable(path, W_OK))
        why = QStringLiteral("The file cannot be written (%1).").arg(QString::fromLocal8Bit(std::strerror(errno)));
    else if (!writable(QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath(), W_OK | X_OK))  // the journal's
        why = QStringLiteral("Its folder cannot be written (%1).").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (why.isEmpty()) return QString();
    return QStringLiteral("The salary database can only be read:\n%1\n\n%2\nThe program starts, but changes cannot be saved.")
        .arg(QDir::toNativeSeparators(path), why);
}

std::unique_ptr<sys::DatabaseLock> lockDatabase(QString* refusal) {
    auto lock = std::make_unique<sys::DatabaseLock>(sys::databasePath());
    // A copy that cannot make the lock file cannot change the database either: it needs no lock.
    if (lock->isHeld() || lock->folderReadOnly()) return lock;
    const QString path = QDir::toNativeSeparators(sys::databasePath());
    *refusal = lock->inUse()
                   ? QStringLiteral("The salary database is in use by another copy of the program:\n%1\n\n"
                                    "Only one copy may work on it at a time. Close the other copy, then start again.")
                         .arg(path)
                   : QStringLiteral("The salary database cannot be locked for this copy of the program:\n%1\n\n%2")
                         .arg(path, lock->error());
    return nullptr;
}

bool start(std::unique_ptr<sys::DatabaseLock>& lock) {
    if (const QString problem = databaseProblem(); !problem.isEmpty()) {
        forms::report({.what = problem, .icon = forms::vbCritical});
        return false;
    }
    QString refusal;
    lock = lockDatabase(&refusal);
    if (!lock) {
        forms::report({.what = refusal, .icon = forms::vbCritical});
        return false;
    }
    if (const QString notice = readOnlyNotice(); !notice.isEmpty())
        forms::report({.what = notice, .icon = forms::vbExclamation});
    forms::form<frmSpalsh>()->Show();
    return true;
}

int run(int argc, char** argv) {
    QApplication a(argc, argv);
    forms::setupPlatform();
    forms::setQuitOnEnd(true);
    std::unique_ptr<sys::DatabaseLock> lock;
    if (!start(lock)) return 1;
    return a.exec();
}

}  // namespace app
