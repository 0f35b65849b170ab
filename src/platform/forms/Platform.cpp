// Fonts mapped to installed faces, the default font, regional behaviour.
#include "platform/forms/Platform.h"

#include "platform/forms/Failure.h"
#include "platform/sys/LockWait.h"
#include "platform/sys/Printer.h"
#include "platform/sys/ProgramFolder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QFont>
#include <QLocale>
#include <QStringList>

namespace forms {

void setupPlatform() {
    static const struct {
        const char* name;
        QStringList subs;
    } fonts[] = {
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"Verdana", {"DejaVu Sans", "Liberation Sans"}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
        {"Century Schoolbook", {"C059", "Century Schoolbook L", "Liberation Serif"}},
    };
    for (const auto& f : fonts) QFont::insertSubstitutions(QString::fromLatin1(f.name), f.subs);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QFont base(QStringLiteral("MS Sans Serif"));
        base.setPointSizeF(8.25);
        QApplication::setFont(base);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication::setApplicationName(sys::appTitle());
    // A wait for a database another program holds shows the busy cursor until the handler that waited
    // has returned.
    sys::lockWaitStarts = [] {
        static bool shown = false;
        QCoreApplication* app = QCoreApplication::instance();
        if (shown || !qobject_cast<QGuiApplication*>(app) || QThread::currentThread() != app->thread()) return;
        shown = true;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QTimer::singleShot(0, [] {
            QGuiApplication::restoreOverrideCursor();
            shown = false;
        });
    };
    sys::printer().setFailureNotice([](const QString& what, const QString& why) {
        report({.what = what, .why = why, .title = QStringLiteral("Print"), .icon = vbExclamation});
    });
}

}  // namespace forms
