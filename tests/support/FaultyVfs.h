#pragma once
// A SQLite file layer over the system's own that fails chosen file operations, for tests of what the
// program does when a write, a sync or a delete fails. Installed once per test program as SQLite's
// default (connections opened before that keep the system's layer); while no fault is armed every call
// goes straight through. A failed write is a short one: the first half of its bytes reach the file.
//
//   FaultyVfs::install();
//   FaultyVfs::arm({FaultyVfs::Op::Sync, FaultyVfs::File::Journal});
//   click(w->cmdSave);                 // the journal's first sync fails with a disk I/O error
//   ASSERT_EQ(FaultyVfs::failures().size(), 1);   // which call it failed: op, file and call number
//   FaultyVfs::disarm();

#include <QList>
#include <QString>

class FaultyVfs {
public:
    enum class Op { Write, Sync, Delete };
    enum class File { Database, Journal, Any };  // a database file, its rollback journal, or either
    struct Fault {
        Op op;
        File file = File::Any;
        int nth = 1;              // the nth matching call from arming fails
        bool persistent = false;  // and every matching call after it, until disarmed (a full disk)
        bool full = false;        // "disk full" (SQLITE_FULL, ENOSPC) instead of an I/O error (EIO)
    };

    // A call the armed fault failed: the operation, the file as the layer took it, the file's path, and
    // which call of that operation on that path since arming it was (1 for the first); for a write, the
    // bytes it was given and those that reached the file.
    struct Failure {
        Op op;
        File file;
        QString path;
        int call;
        int asked = 0;
        int reached = 0;
    };

    // Makes the layer SQLite's default; later calls do nothing.
    static void install();
    // From now on the fault's calls are counted; the one before stays no more.
    static void arm(const Fault& fault);
    // No fault, and no failures remembered.
    static void disarm();
    // The calls failed since arming, in order.
    static QList<Failure> failures();
};
