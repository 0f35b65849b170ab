// Makes the delivered database from its SQL text, only when nothing is at its path yet.
// With --teachers, prints how many teachers (rows of SP) a database holds instead.
// With --move, moves a database to a path where nothing is yet and prints how many teachers it held.
// A database another program holds locked is waited for by the program's own rule: 5 seconds in all.
// Exit status: 0 done, 1 failed (the reason on stderr), 2 usage, 3 the database is held by another program.
#include "platform/sys/LockWait.h"

#include <sqlite3.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Failed = 1;
constexpr int Held = 3;

int failed(const char* path, const char* why, int status = Failed) {
    std::fprintf(stderr, "mkdb: %s: %s\n", path, why);
    return status;
}

// An open database; a failure's status tells a lock held by another program from any other reason.
struct Database {
    sys::LockWait wait;  // a run is one step: its waits share one allowance
    sqlite3* h = nullptr;
    const char* path;
    explicit Database(const char* p) : path(p) {}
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

int printTeachers(const char* path) {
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

// Copies the database's bytes through SQLite's own handle: opening and closing the file another way
// would let go of the lock this process holds on it.
bool copyBytes(sqlite3* h, const fs::path& to, mode_t mode) {
    sqlite3_file* file = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        file->pMethods->xFileSize(file, &size) != SQLITE_OK) {
        errno = EIO;
        return false;
    }
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    for (sqlite3_int64 at = 0; ok && at < size;) {
        const int n = int(std::min<sqlite3_int64>(sqlite3_int64(buffer.size()), size - at));
        ok = file->pMethods->xRead(file, buffer.data(), n, at) == SQLITE_OK;
        if (!ok) errno = EIO;
        for (int done = 0; ok && done < n;) {
            const ssize_t w = ::write(fd, buffer.data() + done, size_t(n - done));
            ok = w > 0;
            done += ok ? int(w) : 0;
        }
        at += n;
    }
    ok = ok && ::fsync(fd) == 0;
    const int why = errno;
    ::close(fd);
    errno = why;
    return ok;
}

// Moves a database while holding its write lock, so no other program changes it meanwhile: a complete
// copy is put in place under a new name that nothing holds yet, and only then is the old name removed.
int moveDatabase(const char* from, const char* to) {
    Database db(from);
    long long n = 0;
    if (!db.open() || !db.exec("BEGIN IMMEDIATE") || !db.countTeachers(n)) return db.fail();
    const fs::path target = to;
    fs::path tmp = target;
    tmp += ".tmp";
    struct stat old {};
    if (::stat(from, &old) != 0) return failed(from, std::strerror(errno));
    std::error_code ec;
    if (target.has_parent_path() && !fs::create_directories(target.parent_path(), ec) && ec)
        return failed(to, ec.message().c_str());
    fs::remove(tmp, ec);  // left by a move that was stopped
    if (!copyBytes(db.h, tmp, old.st_mode & 0777)) {
        const int why = errno;
        fs::remove(tmp, ec);
        return failed(to, std::strerror(why));
    }
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    ::utimensat(AT_FDCWD, tmp.c_str(), times, 0);
    if (!placeNew(tmp, target)) {
        const int why = errno;
        fs::remove(tmp, ec);
        return failed(to, why == EEXIST ? "something is already there" : std::strerror(why));
    }
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (!syncPath(folder, O_RDONLY | O_DIRECTORY) || ::unlink(from) != 0) {
        const int why = errno;
        fs::remove(target, ec);  // the old one stays the only one
        return failed(from, std::strerror(why));
    }
    db.exec("ROLLBACK");
    std::printf("%lld\n", n);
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
    if (db.has_parent_path()) fs::create_directories(db.parent_path());
    fs::path tmp = db;
    tmp += ".tmp";
    fs::remove(tmp);
    sqlite3* h = nullptr;
    if (sqlite3_open(tmp.c_str(), &h) != SQLITE_OK) {
        sqlite3_close(h);
        return failed(tmp.c_str(), "cannot be created");
    }
    char* err = nullptr;
    if (sqlite3_exec(h, sql.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        failed(sqlFile, err ? err : "error");
        sqlite3_free(err);
        sqlite3_close(h);
        fs::remove(tmp);
        return Failed;
    }
    sqlite3_close(h);
    // Put in place only where nothing has appeared meanwhile.
    if (!placeNew(tmp, db)) {
        const int why = errno;
        fs::remove(tmp);
        return why == EEXIST ? 0 : failed(db.c_str(), std::strerror(why));
    }
    std::printf("mkdb: made %s\n", db.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--teachers") == 0) return printTeachers(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--move") == 0) return moveDatabase(argv[2], argv[3]);
    if (argc != 3 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: mkdb DATABASE SQLFILE\n       mkdb --teachers DATABASE\n"
                             "       mkdb --move DATABASE NEWPATH\n");
        return 2;
    }
    return makeDatabase(argv[1], argv[2]);
}
