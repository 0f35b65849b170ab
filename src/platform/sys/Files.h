#pragma once
// Files and folders as the program names them. A path is taken as it is: "\" is a character of a name.
// Failures throw vb::Error with the numbers the program expects.

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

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
// Writes a file whole or not at all: write fills a new file beside the one path leads to (through a
// symbolic link, the file it names; the link stays), which takes that file's place, with its mode, once
// write returned true and every byte was written. Each of its writes is checked, also for a writer that
// does not look at what its writes return (the PDF writer): one the system takes only in part (a disk
// that fills) fails the file. Something else path leads to (a device, a pipe) is written directly, never
// replaced. A failure leaves the earlier file as it was and no new file. Returns why it failed (the
// system's reason, as "No space left on device"), or the empty text once the file is written whole.
QString writeWhole(const QString& path, const std::function<bool(QIODevice& file)>& write);
// Tests: the next writeWhole fails with this error number once its content is written, before the new
// file takes the old one's place (a disk that fills at the last write).
void failNextWholeWrite(int error);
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
