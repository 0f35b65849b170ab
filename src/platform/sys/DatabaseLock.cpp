#include "platform/sys/DatabaseLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

QString DatabaseLock::lockFileFor(const QString& databasePath) {
    const QFileInfo given(databasePath);
    const QString real = given.canonicalFilePath();
    const QFileInfo file(real.isEmpty() ? given.absoluteFilePath() : real);
    return file.absoluteDir().filePath(file.completeBaseName() + QStringLiteral(".lock"));
}

DatabaseLock::DatabaseLock(const QString& databasePath) : lockPath_(lockFileFor(databasePath)) {
    const QByteArray path = QFile::encodeName(lockPath_);
    // A holder that ends removes the file; a lock taken on a file that has just been removed guards
    // nothing, so the file locked must still be the one at the path. The path is never followed through a
    // link: whatever the link points at would be created, emptied and written.
    for (int attempt = 0; attempt < 10; ++attempt) {
        constexpr int NoFollow = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | NoFollow, 0644);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            // A folder this copy cannot write: a lock file another copy made there can still be locked.
            const int why = errno;
            fd = ::open(path.constData(), O_RDONLY | NoFollow);
            if (fd < 0 && errno == ENOENT) {
                folderReadOnly_ = true;
                errno = why;
            }
        }
        if (fd < 0) {
            error_ = errno == ELOOP
                         ? QStringLiteral("The lock file %1 is a symbolic link. The program does not follow it: "
                                          "remove the link, then start again.").arg(lockPath_)
                         : QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        struct stat locked {};
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(fd);
            error_ = QStringLiteral("The lock file %1 is not a plain file: remove it, then start again.").arg(lockPath_);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            ::close(fd);
            inUse_ = why == EWOULDBLOCK;
            error_ = inUse_ ? QStringLiteral("in use") : QString::fromLocal8Bit(std::strerror(why));
            return;
        }
        struct stat current {};
        if (::lstat(path.constData(), &current) == 0 && locked.st_ino == current.st_ino &&
            locked.st_dev == current.st_dev) {
            // Whoever held it before is gone: the file now names this process.
            const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
            if (::ftruncate(fd, 0) == 0) (void)::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
    error_ = QStringLiteral("the lock file keeps changing");
}

DatabaseLock::~DatabaseLock() {
    if (fd_ < 0) return;
    ::unlink(QFile::encodeName(lockPath_).constData());
    ::close(fd_);
}

}  // namespace sys
