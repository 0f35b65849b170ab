#include "platform/sys/FileDialog.h"

#include "platform/sys/Files.h"

#include <QApplication>
#include <QFileDialog>

namespace sys {
namespace {
FileDialogResponder& responder() {
    static FileDialogResponder r;
    return r;
}
}  // namespace

void setFileDialogResponder(FileDialogResponder r) { responder() = std::move(r); }

QStringList qtNameFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        out << parts[i].trimmed().remove(QLatin1Char('(')).remove(QLatin1Char(')')) + QStringLiteral(" (") +
                   patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

bool FileDialog::ShowOpen() {
    const FileDialogCall call{Filter, DialogTitle, InitDir, FilterIndex};
    QString chosen;
    if (responder()) {
        chosen = responder()(call);
    } else {
        QFileDialog dlg(QApplication::activeWindow(), DialogTitle.isEmpty() ? QStringLiteral("Open") : DialogTitle,
                        InitDir.isEmpty() ? CurDir() : InitDir);
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        const QStringList filters = qtNameFilters(Filter);
        if (!filters.isEmpty()) {
            dlg.setNameFilters(filters);
            dlg.selectNameFilter(filters.value(FilterIndex - 1, filters.first()));
        }
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) chosen = dlg.selectedFiles().first();
    }
    if (chosen.isEmpty()) return false;
    FileName = chosen;
    return true;
}

}  // namespace sys
