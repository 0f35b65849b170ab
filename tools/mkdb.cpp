// Makes the delivered database from its SQL text, only when nothing is at its path yet.
// With --teachers, prints how many teachers (rows of SP) a database holds instead.
// With --move, moves a database to a path where nothing is yet and prints how many teachers it held. It
// holds the program's own lock on the database (sys::DatabaseLock) for the whole move, so a database that a
// running Tarvo has open is refused, and no Tarvo starts on it meanwhile.
// With --install, puts a copy of a file (the program) at a path, replacing what is there only once whole.
// A database another program holds locked is waited for by the program's own rule: 5 seconds in all.
// Each run writes its new file under a name of its own beside the target, so two runs into one folder
// never take each other's file; one left by a run that was stopped is removed by the next.
// Exit status: 0 done, 1 failed (the reason on stderr), 2 usage, 3 the database is held by another program,
// 4 a running Tarvo has the database open.
#include "platform/sys/DatabaseLock.h"
#include "platform/sys/LockWait.h"

#include <QFile>

#include <sqlite3.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Failed = 1;
constexpr int Held = 3;
constexpr int InUse = 4;

int failed(const char* path, const char* why, int status = Failed) {
    std::fprintf(stderr, "mkdb: %s: %s\n", path, why);
    return status;
}
int failed(const char* path, const std::string& why, int status = Failed) { return failed(path, why.c_str(), status); }

bool isThere(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// An open database; a failure's status tells a lock held by another program from any other reason.
struct Database {
    sys::LockWait wait;  // a run is one step: its waits share one allowance
    sqlite3* h = nullptr;
    const char* path;
    explicit Database(const char* p) : path(p) {
        // A test may shorten the wait (TARVO_MKDB_WAIT_MS=MILLISECONDS), never lengthen it.
        if (const char* ms = std::getenv("TARVO_MKDB_WAIT_MS"))
            wait.start(std::chrono::milliseconds(std::atol(ms)));
    }
    ~Database() { sqlite3_close(h); }
    int fail() const {
        const int code = h ? sqlite3_errcode(h) & 0xff : SQLITE_NOMEM;
        return failed(path, h ? sqlite3_errmsg(h) : "out of memory",
                      code == SQLITE_BUSY || code == SQLITE_LOCKED ? Held : Failed);
    }
    // Opened for writing but never created: an unfinished change left by a crash is rolled back first,
    // as the program itself would do at its next start.
    bool open() {
        if (sqlite3_open_v2(path, &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return false;
        wait.attach(h);
        return true;
    }
    bool exec(const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool countTeachers(long long& n) {
        sqlite3_stmt* st = nullptr;
        const bool ok = sqlite3_prepare_v2(h, "select count(*) from SP", -1, &st, nullptr) == SQLITE_OK &&
                        sqlite3_step(st) == SQLITE_ROW;
        if (ok) n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return ok;
    }
};

// Renames a finished file onto a path only while nothing is there; fails with EEXIST otherwise.
bool placeNew(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that kind of rename: a hard link is just as exclusive.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

// A file of this run beside the target, locked while the run lives: "<folder>/.<name>.XXXXXX.part".
// Files of that pattern that no running mkdb holds were left by one that was stopped, and go.
class TempFile {
public:
    explicit TempFile(const fs::path& target) {
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        const std::string prefix = "." + target.filename().string() + ".";
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            if (name.ends_with(".part-journal")) {  // SQLite's journal of a file made by a run that was stopped
                const fs::path part = folder / name.substr(0, name.size() - 8);
                if (!fs::exists(fs::symlink_status(part, ec))) ::unlink(it->path().c_str());
                ec.clear();
                continue;
            }
            if (!name.ends_with(".part")) continue;
            const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0) continue;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(it->path().c_str());
            ::close(fd);
        }
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            std::string name = (folder / (prefix + "XXXXXX.part")).string();
            const int fd = ::mkostemps(name.data(), 5, O_CLOEXEC);
            if (fd < 0) return;
            struct stat mine {}, there {};
            // Another run may have taken it for a left-over between its making and its locking.
            if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &mine) == 0 && ::stat(name.c_str(), &there) == 0 &&
                mine.st_ino == there.st_ino && mine.st_dev == there.st_dev) {
                fd_ = fd;
                path_ = name;
            } else {
                ::close(fd);
            }
        }
    }
    ~TempFile() {
        if (!path_.empty()) ::unlink(path_.c_str());  // nothing once renamed into place
        if (fd_ >= 0) ::close(fd_);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    bool made() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const fs::path& path() const { return path_; }
    // Renames it onto the target only while nothing is there (EEXIST otherwise), or onto what is there.
    bool placeAt(const fs::path& target, bool replace = false) {
        if (replace ? ::rename(path_.c_str(), target.c_str()) != 0 : !placeNew(path_, target)) return false;
        path_.clear();
        return true;
    }
    // Removes and closes it now (its room is free only then), keeping errno.
    void discard() {
        const int why = errno;
        if (!path_.empty()) ::unlink(path_.c_str());
        if (fd_ >= 0) ::close(fd_);
        path_.clear();
        fd_ = -1;
        errno = why;
    }

private:
    int fd_ = -1;
    fs::path path_;
};

// The folders of path's parent that do not exist yet are made; those made are removed again unless
// keep() was called, so a failure leaves nothing behind.
class MadeFolders {
public:
    bool make(const fs::path& target, std::error_code& ec) {
        fs::path folder = target.parent_path();
        std::vector<fs::path> missing;
        for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
            missing.push_back(p);
            if (p == p.parent_path()) break;
        }
        ec.clear();
        if (folder.empty()) return true;
        fs::create_directories(folder, ec);
        if (ec) return false;
        made_ = std::move(missing);
        return true;
    }
    void keep() { made_.clear(); }
    ~MadeFolders() {
        for (const fs::path& p : made_) ::rmdir(p.c_str());  // innermost first; only while empty
    }

private:
    std::vector<fs::path> made_;
};

// A test names a moment ("made": the new file complete, not yet in place; "placed": a moved database in
// place, the old file not yet removed; "removed": the old file removed) at which mkdb is killed, as a power
// cut or a kill there would stop it (TARVO_MKDB_KILL_AT=MOMENT), or waits (TARVO_MKDB_PAUSE_AT=MOMENT:FILE:
// FILE.waiting is made, and the move goes on once FILE exists).
void stopHereWhenAsked(const char* moment) {
    if (const char* at = std::getenv("TARVO_MKDB_KILL_AT"); at && std::strcmp(at, moment) == 0) {
        std::fprintf(stderr, "killed at \"%s\" as TARVO_MKDB_KILL_AT asked\n", moment);
        std::raise(SIGKILL);
    }
    const char* pause = std::getenv("TARVO_MKDB_PAUSE_AT");
    const std::string prefix = std::string(moment) + ":";
    if (!pause || std::strncmp(pause, prefix.c_str(), prefix.size()) != 0) return;
    const std::string go = pause + prefix.size();
    std::ofstream(go + ".waiting").put('\n');
    while (::access(go.c_str(), F_OK) != 0) ::usleep(20000);
}

// Said of a database that is not at its path: moved already when something is at its target, if one
// is given, else moved or deleted.
std::string notThere(const char* to = nullptr) {
    if (to && isThere(to)) return std::string("is no longer there: it has been moved already (") + to + " is there).";
    return "is not there (moved or deleted already?).";
}

int printTeachers(const char* path) {
    if (!isThere(path)) return failed(path, notThere());
    Database db(path);
    long long n = 0;
    if (!db.open() || !db.countTeachers(n)) return db.fail();
    std::printf("%lld\n", n);
    return 0;
}

bool syncPath(const fs::path& p, int flags) {
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

// Writes size bytes into fd, each block read by read(buffer, n, at), then syncs it.
template <typename Read>
bool copyInto(int fd, long long size, Read read) {
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    for (long long at = 0; ok && at < size;) {
        const int n = int(std::min<long long>(static_cast<long long>(buffer.size()), size - at));
        ok = read(buffer.data(), n, at);
        for (int done = 0; ok && done < n;) {
            const ssize_t w = ::write(fd, buffer.data() + done, size_t(n - done));
            ok = w > 0;
            done += ok ? int(w) : 0;
        }
        at += n;
    }
    return ok && ::fsync(fd) == 0;
}

// Copies the database's bytes through SQLite's own handle: opening and closing the file another way
// would let go of the lock this process holds on it.
bool copyBytes(sqlite3* h, int fd, mode_t mode) {
    sqlite3_file* file = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        file->pMethods->xFileSize(file, &size) != SQLITE_OK) {
        errno = EIO;
        return false;
    }
    if (::fchmod(fd, mode) != 0) return false;
    return copyInto(fd, size, [file](char* buffer, int n, long long at) {
        if (file->pMethods->xRead(file, buffer, n, at) == SQLITE_OK) return true;
        errno = EIO;
        return false;
    });
}

// Moves a database while holding the program's lock on it and its write lock, so no Tarvo works on it
// and no other program changes it meanwhile: a complete copy is put in place under a new name that
// nothing holds yet, and only then is the old name removed.
int moveDatabase(const char* from, const char* to) {
    const auto gone = [&] { return failed(from, notThere(to) + " Nothing was moved."); };
    if (!isThere(from)) return gone();
    // Taken as a Tarvo takes it at its start: one running keeps its database, and none starts on it
    // until the move is over.
    const sys::DatabaseLock lock(QFile::decodeName(from));
    if (lock.inUse())
        return failed(from, "a running Tarvo has this database open (it holds " +
                                QFile::encodeName(lock.lockFilePath()).toStdString() +
                                "). Close the program that uses it first, then run this again. Nothing was moved.",
                      InUse);
    if (!lock.isHeld()) return failed(from, "its lock cannot be taken (" + lock.error().toStdString() + ")");
    if (!isThere(from)) return gone();  // moved by a run that held the lock just before
    Database db(from);
    long long n = 0;
    if (!db.open() || !db.exec("BEGIN IMMEDIATE") || !db.countTeachers(n)) return db.fail();
    const fs::path target = to;
    struct stat old {};
    if (::stat(from, &old) != 0) return failed(from, std::strerror(errno));
    std::error_code ec;
    MadeFolders folders;
    if (!folders.make(target, ec)) return failed(to, ec.message().c_str());
    TempFile tmp(target);
    if (!tmp.made()) return failed(to, std::strerror(errno));
    if (!copyBytes(db.h, tmp.fd(), old.st_mode & 0777)) return failed(to, std::strerror(errno));
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    ::futimens(tmp.fd(), times);
    stopHereWhenAsked("made");
    if (!tmp.placeAt(target))
        return failed(to, errno == EEXIST ? "something is already there" : std::strerror(errno));
    stopHereWhenAsked("placed");
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (!syncPath(folder, O_RDONLY | O_DIRECTORY) || ::unlink(from) != 0) {
        const int why = errno;
        // The old one stays the only one, and the folders made for the copy go with it; when the copy
        // cannot be taken back either, both are said.
        if (::unlink(to) == 0) return failed(from, std::strerror(why));
        folders.keep();
        const std::string both = std::string(std::strerror(why)) + "; the copy at " + to +
                                 " is in place and could not be removed (" + std::strerror(errno) +
                                 "), so both files hold the " + std::to_string(n) + " teachers";
        return failed(from, both.c_str());
    }
    folders.keep();
    stopHereWhenAsked("removed");
    db.exec("ROLLBACK");
    std::printf("%lld\n", n);
    return 0;
}

// A file descriptor, closed when it goes.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Why a copy of size bytes into folder failed; a full disk says how much room the copy needs there.
std::string whyNotWritten(int why, long long size, const fs::path& folder) {
    std::string text = std::strerror(why);
    struct statvfs disk {};
    if (why != ENOSPC || ::statvfs(folder.c_str(), &disk) != 0) return text;
    constexpr long long MB = 1000000;
    const long long free = static_cast<long long>(disk.f_bavail) * static_cast<long long>(disk.f_frsize) / MB;
    return text + ". It needs " + std::to_string((size + MB - 1) / MB) + " MB free there; " + std::to_string(free) +
           (free == 1 ? " MB is free" : " MB are free");
}

// Whether the file at path is a plain file of that mode holding exactly the size bytes of fd.
bool holdsSame(int fd, long long size, const fs::path& path, mode_t mode) {
    const Fd other{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)};
    struct stat there {};
    if (other.fd < 0 || ::fstat(other.fd, &there) != 0 || !S_ISREG(there.st_mode) || there.st_size != size ||
        (there.st_mode & 07777) != mode)
        return false;
    std::vector<char> mine(1 << 16), theirs(1 << 16);
    for (long long at = 0; at < size;) {
        const ssize_t n = ssize_t(std::min<long long>(static_cast<long long>(mine.size()), size - at));
        if (::pread(fd, mine.data(), size_t(n), at) != n || ::pread(other.fd, theirs.data(), size_t(n), at) != n ||
            std::memcmp(mine.data(), theirs.data(), size_t(n)) != 0)
            return false;
        at += n;
    }
    return true;
}

// Puts an executable copy of the file at from (the program) at to: written beside it under a name of its
// own and renamed onto it only once whole, so a copy that fails (a full disk) leaves what was there as it
// was, and nothing beside it. One that already holds the same bytes is left as it is.
int installFile(const char* from, const char* to) {
    constexpr mode_t Mode = 0755;
    const Fd in{::open(from, O_RDONLY | O_CLOEXEC)};
    struct stat source {};
    if (in.fd < 0 || ::fstat(in.fd, &source) != 0) return failed(from, std::strerror(errno));
    const fs::path target = to;
    if (holdsSame(in.fd, source.st_size, target, Mode)) {
        std::printf("mkdb: %s is up to date\n", to);
        return 0;
    }
    std::error_code ec;
    MadeFolders folders;
    if (!folders.make(target, ec)) return failed(to, ec.message());
    TempFile tmp(target);
    if (!tmp.made()) return failed(to, std::strerror(errno));
    const bool copied = ::fchmod(tmp.fd(), Mode) == 0 &&
                        copyInto(tmp.fd(), source.st_size, [&in](char* buffer, int n, long long at) {
                            const ssize_t r = ::pread(in.fd, buffer, size_t(n), at);
                            if (r >= 0 && r != n) errno = EIO;  // the file shrank meanwhile
                            return r == n;
                        });
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (!copied) {
        tmp.discard();  // the room is said as it is without the partial copy
        return failed(to, whyNotWritten(errno, source.st_size, folder));
    }
    if (!tmp.placeAt(target, true)) return failed(to, std::strerror(errno));
    folders.keep();
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    std::printf("mkdb: installed %s\n", to);
    return 0;
}

int makeDatabase(const fs::path& db, const char* sqlFile) {
    std::error_code ec;
    const fs::file_status there = fs::symlink_status(db, ec);
    if (fs::is_regular_file(there)) return 0;  // never touch a user's data
    if (fs::is_symlink(there)) return failed(db.c_str(), "is a symbolic link; left as it is");
    if (fs::exists(there)) return failed(db.c_str(), "is not a plain file; left as it is");
    std::ifstream in(sqlFile);
    if (!in) return failed(sqlFile, "cannot be read");
    std::stringstream sql;
    sql << in.rdbuf();
    MadeFolders folders;
    if (!folders.make(db, ec)) return failed(db.c_str(), ec.message().c_str());
    TempFile tmp(db);
    if (!tmp.made()) return failed(db.c_str(), std::strerror(errno));
    sqlite3* h = nullptr;
    if (sqlite3_open(tmp.path().c_str(), &h) != SQLITE_OK) {
        sqlite3_close(h);
        return failed(tmp.path().c_str(), "cannot be created");
    }
    char* err = nullptr;
    if (sqlite3_exec(h, sql.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        // A full or failing disk is the database's; anything else is the SQL's.
        const int code = sqlite3_errcode(h) & 0xff;
        failed(code == SQLITE_FULL || code == SQLITE_IOERR ? db.c_str() : sqlFile, err ? err : "error");
        sqlite3_free(err);
        sqlite3_close(h);
        return Failed;
    }
    sqlite3_close(h);
    stopHereWhenAsked("made");
    // Put in place only where nothing has appeared meanwhile.
    if (!tmp.placeAt(db)) return errno == EEXIST ? 0 : failed(db.c_str(), std::strerror(errno));
    folders.keep();
    std::printf("mkdb: made %s\n", db.c_str());
    return 0;
}

int run(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--teachers") == 0) return printTeachers(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--move") == 0) return moveDatabase(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--install") == 0) return installFile(argv[2], argv[3]);
    if (argc != 3 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: mkdb DATABASE SQLFILE\n       mkdb --teachers DATABASE\n"
                             "       mkdb --move DATABASE NEWPATH\n       mkdb --install PROGRAM PATH\n");
        return 2;
    }
    return makeDatabase(argv[1], argv[2]);
}
}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // a file size limit fails the write (File too large), said as any failure
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {  // said as a reason, never as a crash
        std::fprintf(stderr, "mkdb: %s\n", e.what());
        return Failed;
    }
}
