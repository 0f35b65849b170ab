#include "support/FaultyVfs.h"

#include <QHash>
#include <cerrno>
#include <mutex>
#include <new>
#include <optional>
#include <sqlite3.h>

namespace {

sqlite3_vfs* real = nullptr;  // the layer underneath
sqlite3_vfs shim;

struct State {
    std::optional<FaultyVfs::Fault> fault;
    int seen = 0;
    bool fired = false;
    QHash<QString, int> calls;  // calls since arming by operation and path: the failures' call numbers
    QList<FaultyVfs::Failure> failures;
};
State state;

struct ShimFile {
    sqlite3_file base;
    FaultyVfs::File kind;
    QString path;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* of(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f); }

const char* opName(FaultyVfs::Op op) {
    switch (op) {
    case FaultyVfs::Op::Write: return "write";
    case FaultyVfs::Op::Sync: return "sync";
    case FaultyVfs::Op::Delete: return "delete";
    }
    return "?";
}

// Whether this call fails.
bool fails(FaultyVfs::Op op, FaultyVfs::File kind, const QString& path) {
    if (!state.fault) return false;
    const int call = ++state.calls[QLatin1String(opName(op)) + QLatin1Char(' ') + path];
    if (state.fault->op != op) return false;
    if (state.fault->file != FaultyVfs::File::Any && state.fault->file != kind) return false;
    if (!(state.fired && state.fault->persistent) && ++state.seen != state.fault->nth) return false;
    state.fired = true;
    state.failures.append({op, kind, path, call});
    return true;
}

// The failure's result; errno says why, as the system would.
int failure(int ioCode) {
    errno = state.fault->full ? ENOSPC : EIO;
    return state.fault->full ? SQLITE_FULL : ioCode;
}

// ---- the file ----
int xClose(sqlite3_file* f) {
    ShimFile* s = of(f);
    const int rc = s->inner()->pMethods->xClose(s->inner());
    s->path.~QString();
    return rc;
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    return of(f)->inner()->pMethods->xRead(of(f)->inner(), buf, n, at);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    ShimFile* s = of(f);
    if (fails(FaultyVfs::Op::Write, s->kind, s->path)) {
        // A short write: the first half reaches the file.
        const int part = n / 2;
        FaultyVfs::Failure& failed = state.failures.last();
        failed.asked = n;
        if (part > 0 && s->inner()->pMethods->xWrite(s->inner(), buf, part, at) == SQLITE_OK) failed.reached = part;
        return failure(SQLITE_IOERR_WRITE);
    }
    return s->inner()->pMethods->xWrite(s->inner(), buf, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return of(f)->inner()->pMethods->xTruncate(of(f)->inner(), size); }
int xSync(sqlite3_file* f, int flags) {
    ShimFile* s = of(f);
    if (fails(FaultyVfs::Op::Sync, s->kind, s->path)) return failure(SQLITE_IOERR_FSYNC);
    return s->inner()->pMethods->xSync(s->inner(), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return of(f)->inner()->pMethods->xFileSize(of(f)->inner(), size); }
int xLock(sqlite3_file* f, int level) { return of(f)->inner()->pMethods->xLock(of(f)->inner(), level); }
int xUnlock(sqlite3_file* f, int level) { return of(f)->inner()->pMethods->xUnlock(of(f)->inner(), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return of(f)->inner()->pMethods->xCheckReservedLock(of(f)->inner(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return of(f)->inner()->pMethods->xFileControl(of(f)->inner(), op, arg);
}
int xSectorSize(sqlite3_file* f) { return of(f)->inner()->pMethods->xSectorSize(of(f)->inner()); }
int xDeviceCharacteristics(sqlite3_file* f) {
    return of(f)->inner()->pMethods->xDeviceCharacteristics(of(f)->inner());
}
// Version 1: no shared memory and no memory mapping, which the program's databases (rollback journal,
// no mmap) never use.
const sqlite3_io_methods methods = {
    .iVersion = 1,
    .xClose = xClose,
    .xRead = xRead,
    .xWrite = xWrite,
    .xTruncate = xTruncate,
    .xSync = xSync,
    .xFileSize = xFileSize,
    .xLock = xLock,
    .xUnlock = xUnlock,
    .xCheckReservedLock = xCheckReservedLock,
    .xFileControl = xFileControl,
    .xSectorSize = xSectorSize,
    .xDeviceCharacteristics = xDeviceCharacteristics,
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

// ---- the layer ----
FaultyVfs::File kindOf(int flags) {
    if (flags & SQLITE_OPEN_MAIN_DB) return FaultyVfs::File::Database;
    if (flags & SQLITE_OPEN_MAIN_JOURNAL) return FaultyVfs::File::Journal;
    return FaultyVfs::File::Any;  // temporary files, statement journals: only faults on any file reach them
}

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    ShimFile* s = of(f);
    s->base.pMethods = nullptr;
    const int rc = real->xOpen(real, name, s->inner(), flags, outFlags);
    if (rc != SQLITE_OK || !s->inner()->pMethods) return rc;
    new (&s->path) QString(QString::fromUtf8(name ? name : "<temporary>"));
    s->kind = kindOf(flags);
    s->base.pMethods = &methods;
    return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    const QString path = QString::fromUtf8(name);
    const FaultyVfs::File kind =
        path.endsWith(QLatin1String("-journal")) ? FaultyVfs::File::Journal : FaultyVfs::File::Any;
    if (fails(FaultyVfs::Op::Delete, kind, path)) return failure(SQLITE_IOERR_DELETE);
    return real->xDelete(real, name, syncDir);
}

}  // namespace

void FaultyVfs::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        real = sqlite3_vfs_find(nullptr);
        // The system layer's other functions serve as they are: none of them reads the layer it is given.
        shim = *real;
        shim.pNext = nullptr;
        shim.szOsFile = int(sizeof(ShimFile)) + real->szOsFile;
        shim.zName = "faulty";
        shim.xOpen = xOpen;
        shim.xDelete = xDelete;
        sqlite3_vfs_register(&shim, 1);
    });
}

void FaultyVfs::arm(const Fault& fault) {
    state = State{};
    state.fault = fault;
}

void FaultyVfs::disarm() { state = State{}; }
QList<FaultyVfs::Failure> FaultyVfs::failures() { return state.failures; }
