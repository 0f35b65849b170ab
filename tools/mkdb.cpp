// Makes the delivered database from its SQL text, only when the file does not exist yet.
// With --teachers, prints how many teachers (rows of SP) a database holds instead.
#include <sqlite3.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Opened for writing but never created: an unfinished change left by a crash is rolled back first,
// as the program itself would do at its next start.
int countTeachers(const char* path) {
    sqlite3* h = nullptr;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_open_v2(path, &h, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(h, "select count(*) from SP", -1, &st, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        std::printf("%lld\n", sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(h);
        return 0;
    }
    std::fprintf(stderr, "mkdb: cannot read the teachers of %s: %s\n", path, h ? sqlite3_errmsg(h) : "out of memory");
    sqlite3_finalize(st);
    sqlite3_close(h);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--teachers") == 0) return countTeachers(argv[2]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkdb DATABASE SQLFILE\n       mkdb --teachers DATABASE\n");
        return 2;
    }
    std::filesystem::path db = argv[1];
    if (std::filesystem::exists(db)) return 0;  // never touch a user's data
    std::ifstream in(argv[2]);
    if (!in) {
        std::fprintf(stderr, "mkdb: cannot read %s\n", argv[2]);
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();
    std::filesystem::create_directories(db.parent_path());
    std::filesystem::path tmp = db;
    tmp += ".tmp";
    std::filesystem::remove(tmp);
    sqlite3* h = nullptr;
    if (sqlite3_open(tmp.c_str(), &h) != SQLITE_OK) {
        std::fprintf(stderr, "mkdb: cannot create %s\n", tmp.c_str());
        return 1;
    }
    char* err = nullptr;
    if (sqlite3_exec(h, sql.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "mkdb: %s\n", err ? err : "error");
        sqlite3_free(err);
        sqlite3_close(h);
        std::filesystem::remove(tmp);
        return 1;
    }
    sqlite3_close(h);
    std::filesystem::rename(tmp, db);
    std::printf("mkdb: made %s\n", db.c_str());
    return 0;
}
