#include "platform/sys/Files.h"

#include "platform/vb/Value.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <utility>

namespace sys {

namespace {
[[noreturn]] void fail(int number, const QString& text) { throw vb::Error(number, text); }
}  // namespace

void MkDir(const QString& path) {
    const QString p = QDir::cleanPath(path);
    if (QFileInfo(p).exists()) fail(ErrPathFileAccess, QStringLiteral("Path/File access error"));
    if (::mkdir(QFile::encodeName(p).constData(), 0777) == 0) return;
    const int err = errno;
    const QString reason = QString::fromLocal8Bit(std::strerror(err));
    switch (err) {
    case EEXIST: fail(ErrPathFileAccess, QStringLiteral("Path/File access error"));
    case ENOENT: case ENOTDIR: fail(ErrPathNotFound, QStringLiteral("Path not found"));
    case EACCES: case EPERM: case EROFS: fail(ErrPermissionDenied, reason);
    case ENAMETOOLONG: case EINVAL: fail(ErrBadFileName, reason);
    case ENOSPC: case EDQUOT: fail(ErrDiskFull, reason);
    default: fail(ErrDeviceIO, reason);
    }
}

namespace {
int nextRenameError = 0;
}  // namespace

int renameOnto(const QString& from, const QString& to) {
    if (const int err = std::exchange(nextRenameError, 0)) return err;
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

void failNextRename(int error) { nextRenameError = error; }

namespace {
int nextWholeWriteError = 0;
}  // namespace

void writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // Writes the content; why it failed, or empty.
    const auto fill = [&write](QFileDevice& file) -> QString {
        if (!file.open(QIODevice::WriteOnly)) return file.errorString();
        if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) return file.errorString();
        if (const int err = std::exchange(nextWholeWriteError, 0)) return QString::fromLocal8Bit(std::strerror(err));
        return QString();
    };
    QString why;
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        // A device or a pipe (also through a link): a file renamed onto it would take its place.
        QFile file(path);
        why = fill(file);
        if (why.isEmpty()) {
            file.close();
            if (file.error() != QFileDevice::NoError) why = file.errorString();
        }
    } else {
        QSaveFile file(path);  // left without commit, it discards the new file
        why = fill(file);
        if (why.isEmpty() && !file.commit()) why = file.errorString();
    }
    if (!why.isEmpty()) fail(ErrPathFileAccess, QStringLiteral("Path/File access error: %1 (%2)").arg(path, why));
}

void failNextWholeWrite(int error) { nextWholeWriteError = error; }

bool sameFile(const QString& a, const QString& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                                  QFile::encodeName(b).toStdString(), ec);
    return !ec && same;
}

bool fileExists(const QString& path) { return QFileInfo(path).isFile(); }
bool folderExists(const QString& path) { return QFileInfo(path).isDir(); }

QStringList filesIn(const QString& folder, const QString& patterns) {
    QDir d(folder);
    QStringList filters = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : filters) f = f.trimmed();
    if (filters.isEmpty()) filters << QStringLiteral("*");
    return d.entryList(filters, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

QStringList foldersIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QString CurDir() { return QDir::currentPath(); }

}  // namespace sys
