#include "platform/forms/FileLists.h"

#include "platform/forms/MsgBox.h"
#include "platform/sys/Files.h"
#include "platform/vb/Value.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace forms {

// ---- Drive, folder and file lists ----

DriveListBox::DriveListBox(QWidget* parent) : Control(parent), combo_(new QComboBox(this)) {
    combo_->setFocusPolicy(Qt::StrongFocus);
    setInner(combo_);
    refresh();
    const QString cur = QDir::currentPath();
    QString best = QStringLiteral("/");
    for (const QString& d : drives())
        if (cur.startsWith(d) && d.size() > best.size()) best = d;
    drive_ = best;
    combo_->setCurrentText(best);
    connect(combo_, &QComboBox::activated, this, [this](int i) { userPick(combo_->itemText(i)); });
}
QWidget* DriveListBox::inputWidget() { return combo_; }
QStringList DriveListBox::drives() const {
    QStringList out{QStringLiteral("/")};
    const QString user = qEnvironmentVariable("USER");
    for (const QString& base : {QStringLiteral("/media/") + user, QStringLiteral("/media"), QStringLiteral("/mnt")}) {
        for (const QString& d : sys::foldersIn(base)) {
            const QString path = base + QLatin1Char('/') + d;
            if (path != QStringLiteral("/media/") + user && !out.contains(path)) out << path;
        }
    }
    return out;
}
void DriveListBox::refresh() {
    QSignalBlocker b(combo_);
    combo_->clear();
    combo_->addItems(drives());
    combo_->setCurrentText(drive_);
}
void DriveListBox::setDrive(const QString& d) {
    if (d == drive_) return;
    drive_ = d;
    {
        QSignalBlocker b(combo_);
        if (combo_->findText(d) < 0) combo_->addItem(d);
        combo_->setCurrentText(d);
    }
    fire("Change");
}
void DriveListBox::userPick(const QString& d) { setDrive(d); }

PathList::PathList(QWidget* parent) : ListControl(parent), path_(QDir::currentPath()) {
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { userClick(list_->row(it)); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { userDblClick(list_->row(it)); });
}

DirListBox::DirListBox(QWidget* parent) : PathList(parent) { fill(); }
void DirListBox::setPath(const QString& p) {
    QString path = QDir::cleanPath(p);
    if (path.isEmpty()) path = QStringLiteral("/");
    const QFileInfo fi(path);
    if (!fi.isDir()) {
        const bool drive = path == QLatin1String("/") || path.startsWith(QLatin1String("/media/")) ||
                           path.startsWith(QLatin1String("/mnt/"));
        if (drive && path.count(QLatin1Char('/')) <= 3 && !fi.exists())
            throw vb::Error(sys::ErrDeviceUnavailable, QStringLiteral("Device unavailable"));
        throw vb::Error(sys::ErrPathNotFound, QStringLiteral("Path not found"));
    }
    if (!fi.isReadable()) throw vb::Error(sys::ErrDeviceUnavailable, QStringLiteral("Device unavailable"));
    if (path == path_) return;
    path_ = path;
    fill();
    fire("Change");
}
void DirListBox::fill() {
    entries_.clear();
    QString acc;
    const QStringList parts = path_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    entries_ << QStringLiteral("/");
    for (const QString& part : parts) {
        acc += QLatin1Char('/') + part;
        entries_ << acc;
    }
    const QString base = path_ == QLatin1String("/") ? QString() : path_;
    for (const QString& d : sys::foldersIn(path_)) entries_ << base + QLatin1Char('/') + d;
    QSignalBlocker b(list_);
    list_->clear();
    for (int i = 0; i < entries_.size(); ++i) {
        const bool open = i <= parts.size();
        const QString name = i == 0 ? QStringLiteral("/") : entries_[i].section(QLatin1Char('/'), -1);
        list_->addItem(QString(open ? i : parts.size() + 1, QLatin1Char(' ')) + name);
    }
    listIndex_ = parts.size();
    showCurrentRow();
}
int DirListBox::ListCount() const { return entries_.size(); }
QString DirListBox::List(int i) const { return entries_.value(i); }
void DirListBox::userClick(int i) {
    if (i < 0 || i >= entries_.size()) return;
    SetFocus();
    listIndex_ = i;
    showCurrentRow();
    fire("Click");
}
void DirListBox::userDblClick(int i) {
    if (i < 0 || i >= entries_.size()) return;
    try {
        setPath(entries_[i]);
    } catch (const vb::Error& e) {
        MsgBox(e.description(), vbCritical);
    }
}

FileListBox::FileListBox(QWidget* parent) : PathList(parent) { refresh(); }
void FileListBox::setPath(const QString& p) {
    const QString path = QDir::cleanPath(p);
    if (!QFileInfo(path).isDir()) throw vb::Error(sys::ErrPathNotFound, QStringLiteral("Path not found"));
    if (path == path_) return;
    path_ = path;
    refresh();
    fire("PathChange");
}
void FileListBox::setPattern(const QString& p) {
    if (p == pattern_) return;
    pattern_ = p;
    refresh();
    fire("PatternChange");
}
void FileListBox::refresh() {
    files_ = sys::filesIn(path_, pattern_);
    QSignalBlocker b(list_);
    list_->clear();
    list_->addItems(files_);
    listIndex_ = -1;
}
QString FileListBox::FileName() const { return files_.value(listIndex_); }
int FileListBox::ListCount() const { return files_.size(); }
QString FileListBox::List(int i) const { return files_.value(i); }
void FileListBox::setListIndex(int i) {
    if (i < -1 || i >= files_.size()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    if (i == listIndex_) return;
    listIndex_ = i;
    showCurrentRow();
    fire("Click");
}
void FileListBox::userClick(int i) {
    if (i < 0 || i >= files_.size()) return;
    SetFocus();
    setListIndex(i);
}
void FileListBox::userDblClick(int i) {
    if (i < 0 || i >= files_.size()) return;
    userClick(i);
    fire("DblClick");
}

}  // namespace forms
