#pragma once
// The drive, folder and file lists.

#include "platform/forms/Control.h"
#include "platform/forms/Lists.h"

#include <QStringList>

class QComboBox;
class QListWidget;

namespace forms {

// Drive list. The Linux drives: "/" and the mounted media under /media and /mnt. Writing Drive raises
// Change; a drive that is not ready (missing folder) throws vb::Error 68 "Device unavailable" after the
// list shows it.
class DriveListBox : public Control {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent);
    QString Drive() const { return drive_; }
    void setDrive(const QString& d);
    QStringList drives() const;
    void refresh();
    void userPick(const QString& d);  // a user's choice; errors go to the Change handler's caller
    bool canTakeFocus() const override { return true; }
    QWidget* inputWidget() override;

private:
    QComboBox* combo_;
    QString drive_;
};

// Base of the folder and file lists: a list of the entries of Path, clicked and double-clicked by the user.
class PathList : public ListControl {
    Q_OBJECT
public:
    QString Path() const { return path_; }
    virtual void userClick(int i) = 0;
    virtual void userDblClick(int i) = 0;

protected:
    explicit PathList(QWidget* parent);
    QString path_;
};

// Folder list: Path is the folder opened (double-click opens, single click selects). Writing Path
// raises Change when it differs; throws vb::Error 76 "Path not found" for a folder that does not exist.
class DirListBox : public PathList {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent);
    void setPath(const QString& p);
    int ListCount() const;        // entries shown (parents and sub-folders)
    QString List(int i) const;    // full path of entry i
    void userClick(int i) override;     // selects an entry: raises Click
    void userDblClick(int i) override;  // opens the entry: Path changes

private:
    void fill();
    QStringList entries_;
};

// File list: the files of Path matching Pattern ("*.mdb", "2*.mdb", several separated by ';').
class FileListBox : public PathList {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent);
    void setPath(const QString& p);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& p);
    QString FileName() const;  // the selected file's name, "" when none
    int ListCount() const;
    QString List(int i) const;
    void setListIndex(int i);
    void refresh();
    void userClick(int i) override;     // selects: raises Click
    void userDblClick(int i) override;  // raises Click (if the selection changes) and DblClick

private:
    QString pattern_ = QStringLiteral("*.*");
    QStringList files_;
};

}  // namespace forms
