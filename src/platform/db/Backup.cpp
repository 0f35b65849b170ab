#include "platform/db/Backup.h"

#include "platform/sys/Files.h"
#include "platform/sys/LockWait.h"
#include "platform/vb/Value.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace db {

namespace {

const QLatin1String TempPrefix(".tarvo-"), TempSuffix(".part");
const char* const TempCompanions[] = {"", "-journal", "-wal", "-shm"};

[[noreturn]] void fail(int number, const QString& reason) { throw vb::Error(number, reason); }

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// The live database could not be read because another program holds it.
[[noreturn]] void failInUse() {
    fail(sys::ErrPermissionDenied, QStringLiteral("The salary database is in use by another program (database is locked)."));
}

// A failure of SQLite (rc) on one side of the copy, with the reason SQLite gave.
[[noreturn]] void failCopy(sqlite3* db, int rc) {
    const int code = rc & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) failInUse();
    QString reason = QString::fromUtf8(sqlite3_errstr(rc));
    const int err = db ? sqlite3_system_errno(db) : 0;
    if ((code == SQLITE_IOERR || code == SQLITE_FULL) && err != 0) reason += QStringLiteral(" (%1)").arg(systemReason(err));
    switch (code) {
    case SQLITE_FULL: fail(sys::ErrDiskFull, reason);
    case SQLITE_IOERR: fail(err == ENOSPC ? sys::ErrDiskFull : sys::ErrDeviceIO, reason);
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: fail(sys::ErrPermissionDenied, reason);
    default: fail(vb::ErrDatabase, reason);
    }
}

// Opened with its waits for a lock counted against the copy's one allowance.
sqlite3* openDb(const QString& path, int flags, sys::LockWait& wait) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        struct Closer { sqlite3* db; ~Closer() { sqlite3_close_v2(db); } } closer{db};
        failCopy(db, rc);
    }
    wait.attach(db);
    return db;
}

void removeTemp(const QString& path) {
    for (const char* suffix : TempCompanions) QFile::remove(path + QLatin1String(suffix));
}

// The copy's temporary file: a short name of its own in the target folder, never listed as "*.mdb", held
// with a lock of the system for as long as the copy runs (so that another copy's clean-up passes it by).
// Removed with its journal unless it was renamed onto the target.
struct TempCopy {
    QString path;
    int fd = -1;
    sqlite3* in = nullptr;
    sqlite3* out = nullptr;
    bool kept = false;

    explicit TempCopy(const QString& folder) {
        for (;;) {
            path = QDir(folder).filePath(TempPrefix + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                               QLatin1Char('0')) + TempSuffix);
            fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd >= 0) break;
            const int err = errno;
            if (err == EEXIST) continue;
            const QString why = QStringLiteral("The folder %1 cannot be written (%2).").arg(folder, systemReason(err));
            switch (err) {
            case ENOSPC:
            case EDQUOT: fail(sys::ErrDiskFull, why);
            case ENOENT:
            case ENOTDIR: fail(sys::ErrPathNotFound, why);
            case EACCES:
            case EPERM:
            case EROFS: fail(sys::ErrPermissionDenied, why);
            default: fail(sys::ErrDeviceIO, why);
            }
        }
        ::flock(fd, LOCK_EX);
    }
    ~TempCopy() {
        // SQLite lets go of the file before its lock and this descriptor do.
        sqlite3_close_v2(out);
        sqlite3_close_v2(in);
        if (!kept) removeTemp(path);
        ::close(fd);
    }
};

// Temporary files of copies that were killed: those that no running copy holds.
void removeLeftovers(const QString& folder) {
    const QDir dir(folder);
    QStringList mains;
    for (const QString& name : dir.entryList({TempPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        QString main = name;
        for (const char* suffix : TempCompanions)
            if (*suffix && main.endsWith(QLatin1String(suffix))) main.chop(int(std::strlen(suffix)));
        if (main.endsWith(TempSuffix) && !mains.contains(main)) mains << main;
    }
    for (const QString& main : mains) {
        const QString path = dir.filePath(main);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT) removeTemp(path);  // a journal whose file has gone
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) removeTemp(path);
        ::close(fd);
    }
}

// The rename is on disk once the folder is written out.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void BackupDatabase(const QString& source, const QString& target) {
    const QFileInfo from(source), to(target);
    if (!from.isFile()) fail(sys::ErrFileNotFound, QStringLiteral("File not found"));
    if (!to.absoluteDir().exists()) fail(sys::ErrPathNotFound, QStringLiteral("Path not found"));
    if (to.isDir()) fail(sys::ErrPathFileAccess, QStringLiteral("A folder of that name exists"));
    if (sys::sameFile(source, target))
        fail(sys::ErrPathFileAccess, QStringLiteral("The copy cannot replace the database it is taken from"));

    const QString folder = to.absolutePath();
    removeLeftovers(folder);
    sys::LockWait wait;  // the whole copy is one step of the lock-wait rule
    TempCopy copy(folder);
    copy.in = openDb(source, SQLITE_OPEN_READONLY, wait);
    copy.out = openDb(copy.path, SQLITE_OPEN_READWRITE, wait);

    sqlite3_backup* b = sqlite3_backup_init(copy.out, "main", copy.in, "main");
    if (!b) failCopy(copy.out, sqlite3_errcode(copy.out));
    const int step = sqlite3_backup_step(b, -1);
    const int finish = sqlite3_backup_finish(b);
    if (step != SQLITE_DONE) failCopy(step == SQLITE_BUSY || step == SQLITE_LOCKED ? copy.in : copy.out, step);
    if (finish != SQLITE_OK) failCopy(copy.out, finish);
    const int closed = sqlite3_close(copy.out);
    if (closed != SQLITE_OK) failCopy(copy.out, closed);
    copy.out = nullptr;

    if (const int err = sys::renameOnto(copy.path, target); err != 0) {
        fail(err == ENOSPC ? sys::ErrDiskFull : err == EACCES || err == EPERM || err == EROFS ? sys::ErrPermissionDenied
                                                                                             : sys::ErrPathFileAccess,
             systemReason(err));
    }
    copy.kept = true;
    syncFolder(folder);
}

}  // namespace db
