#pragma once
// Files and folders as the program names them. A path is taken as it is: "\" is a character of a name.
// Failures throw vb::Error with the numbers the program expects.

#include <QString>
#include <QStringList>

namespace sys {

enum FileError : int {
    ErrBadFileName = 52,
    ErrFileNotFound = 53,
    ErrDeviceIO = 57,
    ErrDiskFull = 61,
    ErrDeviceUnavailable = 68,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
};

// Makes one folder. Throws 75 only when an entry of that name exists; other failures carry their own
// number and the system's reason (76 parent missing, 70 not allowed, 52 bad name, 61 disk full, 57 other).
void MkDir(const QString& path);
// Moves the file from onto the path to in one step, replacing a file there (the system's rename).
// Returns 0, or the system's error number.
int renameOnto(const QString& from, const QString& to);
// Tests: the next renameOnto fails with this error number and moves nothing.
void failNextRename(int error);
// Whether two paths name one existing file (links and "." or ".." followed).
bool sameFile(const QString& a, const QString& b);
bool fileExists(const QString& path);
bool folderExists(const QString& path);
// Names (not paths) of the files in folder whose names match one of the patterns ("*.mdb;2*.mdb"),
// sorted case-insensitively.
QStringList filesIn(const QString& folder, const QString& patterns);
// Names of the sub-folders, sorted.
QStringList foldersIn(const QString& folder);
// The process's current folder.
QString CurDir();

}  // namespace sys
