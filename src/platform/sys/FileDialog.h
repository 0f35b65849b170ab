#pragma once
// The open-file dialog. Filter in the form "Description|pattern;pattern[|Description|pattern...]".
// Tests answer it through a responder instead of showing it.

#include <QString>
#include <QStringList>
#include <functional>

namespace sys {

class FileDialog {
public:
    QString Filter;       // "Files Images (*.jpg; ...)|*.jpg*;*.jpeg*"
    int FilterIndex = 1;  // 1-based entry of Filter shown first
    QString DialogTitle;  // empty: "Open"
    QString InitDir;      // empty: the current folder
    QString FileName;     // the chosen file's full path; left as it was when the user cancels

    // Shows the dialog and waits. Returns false when the user cancelled (FileName unchanged).
    bool ShowOpen();
};

// What ShowOpen showed, and the answer a responder gives: a full path, or an empty text for Cancel.
struct FileDialogCall {
    QString filter, title, initDir;
    int filterIndex = 1;
};
using FileDialogResponder = std::function<QString(const FileDialogCall&)>;
void setFileDialogResponder(FileDialogResponder responder);  // empty: the real dialog

// "Desc|a;b|Desc2|c" -> Qt name filters {"Desc (a b)", "Desc2 (c)"}.
QStringList qtNameFilters(const QString& filter);

}  // namespace sys
