#pragma once
// One copy of the program per database file. The lock is a file beside the database ("salary.lock"
// beside "salary.mdb", found through links to the database, so two program folders sharing one file share
// one lock), held with an advisory lock of the system: the system drops it when the holder ends, crashed
// or not, so a lock file left behind by a process that is gone is simply taken over. The lock file itself
// is never followed through a symbolic link: such a link is refused.

#include <QString>

namespace sys {

class DatabaseLock {
public:
    // Tries to take the lock on the database at databasePath; isHeld() tells whether it was taken.
    explicit DatabaseLock(const QString& databasePath);
    // Releases the lock and removes the lock file.
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    bool isHeld() const { return fd_ >= 0; }
    // True when another process (or another lock of this one) holds the database.
    bool inUse() const { return inUse_; }
    // True when the lock was not taken because this process cannot make files in the database's folder
    // (and no lock file is there): it cannot save changes to the database either.
    bool folderReadOnly() const { return folderReadOnly_; }
    // Why the lock could not be taken, for a message; empty when it is held.
    QString error() const { return error_; }
    // The lock file's path.
    QString lockFilePath() const { return lockPath_; }
    // The lock file that guards a database file.
    static QString lockFileFor(const QString& databasePath);

private:
    QString lockPath_;
    QString error_;
    int fd_ = -1;
    bool inUse_ = false;
    bool folderReadOnly_ = false;
};

}  // namespace sys
