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

// Writes to a file opened unbuffered through a buffer of its own. A write the system takes only in part (a
// disk that fills) is tried again for the rest, so that its failure carries the system's reason ("File too
// large"); after a failure every write fails. A writer that does not look at what its writes return (the
// PDF writer) is told by why() at the end.
class CheckedWrites : public QIODevice {
public:
    explicit CheckedWrites(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    // Sends what is buffered; false once a write has failed.
    bool finish() { return why_.isEmpty() && send(); }
    QString why() const { return why_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (!why_.isEmpty()) return -1;
        buffer_.append(data, len);
        if (buffer_.size() >= kChunk && !send()) return -1;
        return len;
    }

private:
    static constexpr qsizetype kChunk = 1 << 16;
    bool send() {
        for (qsizetype done = 0; done < buffer_.size();) {
            const qint64 n = file_.write(buffer_.constData() + done, buffer_.size() - done);
            if (n <= 0) {
                why_ = file_.errorString();
                if (why_.isEmpty()) why_ = QStringLiteral("the file took no more bytes");
                buffer_.clear();
                return false;
            }
            done += qsizetype(n);
        }
        buffer_.clear();
        return true;
    }
    QFileDevice& file_;
    QByteArray buffer_;
    QString why_;
};
}  // namespace

QString writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // Writes the content; why it failed, or empty.
    const auto fill = [&write](QFileDevice& file) -> QString {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
        CheckedWrites out(file);
        const bool written = write(out);
        if (!out.finish()) return out.why();
        if (file.error() != QFileDevice::NoError) return file.errorString();
        if (!written) return QStringLiteral("the document could not be made");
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
    return why;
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
