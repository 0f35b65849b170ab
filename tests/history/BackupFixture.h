#pragma once
// The backup window over a temporary program folder, a temporary target folder and the remembered
// values of a temporary settings store.

#include "history/frmBackup.h"
#include "history/frmMkDir.h"
#include "platform/sys/Settings.h"
#include "support/WindowTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>

class BackupFixture : public ProgramTest {
protected:
    QTemporaryDir target;

    QString at(const QString& name) const { return QDir::cleanPath(target.path()) + "/" + name; }

    // The backup window loaded and shown, its lists opened at folder (the target folder by default).
    frmBackup* open(const QString& folder = QString()) {
        frmBackup* w = forms::form<frmBackup>();
        w->Show();
        w->Dir1->setPath(folder.isEmpty() ? target.path() : folder);
        return w;
    }
    void teachers(int n) const {
        for (int i = 1; i <= n; ++i)
            program->insertSP({{"TeaNo", i}, {"Name", QStringLiteral("Teacher %1").arg(i)}, {"BS", 1000 + i}});
    }
    static QString setting(const QString& key) { return sys::GetSetting("Settings", key, "<absent>"); }
    static QStringList remembered() { return {setting("BackupPath"), setting("BackupDate"), setting("BackupTime")}; }
    static void remember(const QString& path, const QString& date, const QString& time) {
        sys::SaveSettings("Settings", {{"BackupPath", path}, {"BackupDate", date}, {"BackupTime", time}});
    }
    // Teachers in a backup file ("<not a database>" when it cannot be read).
    static QString teachersIn(const QString& file);
    static QByteArray digest(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
    }
    // Every entry of a folder, hidden ones included.
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};
