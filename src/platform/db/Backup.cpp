#include "platform/db/Backup.h"

#include "platform/sys/Files.h"
#include "platform/vb/Value.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace db {

namespace {

[[noreturn]] void fail(int number, const QString& reason) { throw vb::Error(number, reason); }

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// A failure of SQLite on db (rc its result), with the operating system's reason when there is one.
[[noreturn]] void failDb(sqlite3* db, int rc) {
    const int err = db ? sqlite3_system_errno(db) : 0;
    QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (err != 0) reason = systemReason(err);
    switch (rc & 0xff) {
    case SQLITE_FULL: fail(sys::ErrDiskFull, err ? reason : QStringLiteral("Disk full"));
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        if (err == ENOSPC) fail(sys::ErrDiskFull, reason);
        fail(sys::ErrPermissionDenied, err ? reason : QStringLiteral("Permission denied"));
    case SQLITE_IOERR: fail(sys::ErrDeviceIO, reason);
    default: fail(vb::ErrDatabase, reason);
    }
}

sqlite3* openDb(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        struct Closer { sqlite3* db; ~Closer() { sqlite3_close_v2(db); } } closer{db};
        failDb(db, rc);
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
}

// The temporary copy: removed with its journal unless it was renamed onto the target.
struct TempCopy {
    QString path;
    sqlite3* in = nullptr;
    sqlite3* out = nullptr;
    bool kept = false;
    ~TempCopy() {
        sqlite3_close_v2(out);
        sqlite3_close_v2(in);
        if (kept) return;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
    }
};

QString tempNameFor(const QFileInfo& target) {
    for (;;) {
        const QString name = QStringLiteral("%1/.%2.%3.part")
                                 .arg(target.absolutePath(), target.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(name)) return name;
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
    const QString src = sys::localPath(source), dst = sys::localPath(target);
    const QFileInfo from(src), to(dst);
    if (!from.isFile()) fail(sys::ErrFileNotFound, QStringLiteral("File not found"));
    if (!to.absoluteDir().exists()) fail(sys::ErrPathNotFound, QStringLiteral("Path not found"));
    if (to.isDir()) fail(sys::ErrPathFileAccess, QStringLiteral("A folder of that name exists"));
    if (sys::sameFile(src, dst))
        fail(sys::ErrPathFileAccess, QStringLiteral("The copy cannot replace the database it is taken from"));

    TempCopy copy;
    copy.path = tempNameFor(to);
    copy.in = openDb(src, SQLITE_OPEN_READONLY);
    copy.out = openDb(copy.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

    sqlite3_backup* b = sqlite3_backup_init(copy.out, "main", copy.in, "main");
    if (!b) failDb(copy.out, sqlite3_errcode(copy.out));
    const int step = sqlite3_backup_step(b, -1);
    const int finish = sqlite3_backup_finish(b);
    if (step != SQLITE_DONE) failDb(step == SQLITE_BUSY || step == SQLITE_LOCKED ? copy.in : copy.out, step);
    if (finish != SQLITE_OK) failDb(copy.out, finish);
    const int closed = sqlite3_close(copy.out);
    if (closed != SQLITE_OK) failDb(copy.out, closed);
    copy.out = nullptr;

    if (const int err = sys::renameOnto(copy.path, dst); err != 0) {
        fail(err == ENOSPC ? sys::ErrDiskFull : err == EACCES || err == EPERM || err == EROFS ? sys::ErrPermissionDenied
                                                                                             : sys::ErrPathFileAccess,
             systemReason(err));
    }
    copy.kept = true;
    syncFolder(to.absolutePath());
}

}  // namespace db
