// Makes the delivered database from its SQL text, only when the file does not exist yet.
#include <sqlite3.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkdb DATABASE SQLFILE\n");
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
