#include "platform/db/Connection.h"

#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/LockWait.h"
#include "platform/vb/Value.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>

namespace db {

namespace detail {
struct ConnectionData {
    sqlite3* db = nullptr;
    int cursorLocation = adUseServer;
    int mode = adModeUnknown;
    int timeLimit = 0;  // seconds; 0: none
    std::chrono::steady_clock::time_point deadline;
    QString path;

    void close() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        path.clear();
    }
    ~ConnectionData() { close(); }

    // A file held locked by another program: each operation (an open, a statement) is one step of the
    // lock-wait rule, its allowance no longer than the time limit.
    sys::LockWait lockWait;

    void startClock() {
        deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimit);
        lockWait.start(timeLimit > 0 ? std::chrono::milliseconds(std::chrono::seconds(timeLimit)) : sys::LockWait::Allowance);
    }
    // The limit on the open handle: a statement past its deadline is interrupted, and a file held locked by
    // another program is waited for no longer than the limit.
    void applyLimit() {
        if (!db) return;
        lockWait.attach(db);
        if (timeLimit > 0)
            sqlite3_progress_handler(db, 1000, [](void* self) -> int {
                return std::chrono::steady_clock::now() > static_cast<ConnectionData*>(self)->deadline ? 1 : 0;
            }, this);
        else
            sqlite3_progress_handler(db, 0, nullptr, nullptr);
    }
};
}  // namespace detail

namespace {

[[noreturn]] void fail(int number, const QString& text) { throw vb::Error(number, text); }

QString quoted(const QString& path) { return QLatin1Char('\'') + path + QLatin1Char('\''); }

}  // namespace

Connection::Connection() : d_(std::make_shared<detail::ConnectionData>()) {}

int Connection::CursorLocation() const { return d_->cursorLocation; }
void Connection::setCursorLocation(int location) { d_->cursorLocation = location; }
int Connection::Mode() const { return d_->mode; }
void Connection::setMode(int mode) { d_->mode = mode; }
int Connection::CommandTimeout() const { return d_->timeLimit; }
void Connection::setCommandTimeout(int seconds) {
    d_->timeLimit = std::max(0, seconds);
    d_->applyLimit();
}

void Connection::Open(const ConnectionString& connectionString, const QString&, const QString&, int) {
    if (d_->db) fail(ErrObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    const QString path = connectionString.file;
    if (path.isEmpty()) fail(vb::ErrDatabase, QStringLiteral("The connection string names no database file."));
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) fail(vb::ErrDatabase, QStringLiteral("Could not find file %1.").arg(quoted(path)));
    if (!info.isReadable())
        fail(vb::ErrDatabase, QStringLiteral("Cannot open the file %1: you need permission to read it.").arg(quoted(path)));
    if (info.size() == 0) fail(vb::ErrDatabase, QStringLiteral("Unrecognized database format %1.").arg(quoted(path)));

    const bool readOnly = d_->mode == adModeRead;
    sqlite3* db = nullptr;
    // Never SQLITE_OPEN_CREATE: a missing file must stay missing.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        d_->db = db;
        d_->applyLimit();
        d_->startClock();
        sqlite3_extended_result_codes(db, 0);
        // The file is read first: one that cannot be read (held locked, not a database) is refused before
        // anything else waits on it.
        rc = sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        // Room for the salary table of a large school, so that a search reads it from memory and not
        // again from the file (the page cache stays while the file is unchanged).
        if (rc == SQLITE_OK) sqlite3_exec(db, "PRAGMA cache_size = -8192", nullptr, nullptr, nullptr);
        d_->db = nullptr;
    }
    if (rc != SQLITE_OK) {
        const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        const int extended = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        if (extended == SQLITE_READONLY_ROLLBACK)
            fail(ErrUnfinishedChange, QStringLiteral("The database file %1 holds a change that was never finished; its "
                                                     "journal %2 is needed to undo it, which opening the file only to "
                                                     "read cannot do.")
                                          .arg(quoted(path), quoted(path + QStringLiteral("-journal"))));
        if (rc == SQLITE_NOTADB) fail(vb::ErrDatabase, QStringLiteral("Unrecognized database format %1.").arg(quoted(path)));
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            fail(ErrFileInUse, QStringLiteral("The database file %1 is in use by another program.").arg(quoted(path)));
        if (rc == SQLITE_INTERRUPT)
            fail(ErrTimeLimit, QStringLiteral("The database file %1 took too long to open.").arg(quoted(path)));
        fail(vb::ErrDatabase, QStringLiteral("Cannot open the database file %1: %2.").arg(quoted(path), why));
    }
    d_->db = db;
    d_->path = path;
}

int Connection::Execute(const QString& sql, int) {
    if (!d_->db) fail(vb::ErrObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    detail::Statement s;
    detail::prepareOne(beginStatement(), toSqlite(sql), s);
    if (!s.st) return 0;  // nothing but blanks
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) detail::failDb(d_->db);
    return sqlite3_stmt_readonly(s.st) ? 0 : sqlite3_changes(d_->db);
}

namespace detail {

bool prepareOne(sqlite3* db, const QString& sql, Statement& s, bool throwing) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_finalize(s.st);
    s.st = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &s.st, &tail) != SQLITE_OK) {
        if (throwing) failDb(db);
        return false;
    }
    // Only blanks, ";" and comments may follow.
    while (tail && *tail) {
        Statement more;
        const char* next = nullptr;
        if (sqlite3_prepare_v2(db, tail, -1, &more.st, &next) != SQLITE_OK || more.st || next == tail) {
            sqlite3_finalize(s.st);
            s.st = nullptr;
            if (throwing) fail(vb::ErrDatabase, QStringLiteral("Characters found after end of SQL statement."));
            return false;
        }
        tail = next;
    }
    return true;
}

void failDb(sqlite3* db) {
    switch (sqlite3_errcode(db)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        fail(ErrFileInUse, QStringLiteral("The database file %1 is in use by another program.")
                               .arg(quoted(QString::fromUtf8(sqlite3_db_filename(db, "main")))));
    case SQLITE_INTERRUPT:
        fail(ErrTimeLimit, QStringLiteral("The database took too long to answer: the statement was stopped."));
    default: fail(vb::ErrDatabase, QString::fromUtf8(sqlite3_errmsg(db)));
    }
}

}  // namespace detail

void Connection::Close() {
    if (!d_->db) fail(vb::ErrObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    d_->close();
}

int Connection::State() const { return d_->db ? adStateOpen : adStateClosed; }
QString Connection::DataSource() const { return d_->path; }
sqlite3* Connection::handle() const { return d_->db; }
sqlite3* Connection::beginStatement() const {
    d_->startClock();
    return d_->db;
}

}  // namespace db
