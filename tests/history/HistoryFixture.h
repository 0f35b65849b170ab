#pragma once
// Backup files in a temporary folder, made from the current database as the backup window makes them,
// and the chooser and viewer that open them. The main window is loaded, as it is whenever the user can
// reach "History".

#include "history/frmFile.h"
#include "history/frmMain11.h"
#include "records/frmMain.h"
#include "support/WindowTest.h"

#include <QTemporaryDir>
#include <QVariantMap>

class HistoryFixture : public ProgramTest {
protected:
    QTemporaryDir folder;

    void SetUp() override;

    QString at(const QString& name) const;
    // Adds a teacher to the current database (name "Teacher <no>"; every other amount 0).
    void teacher(int no, QVariantMap values = {}) const;
    // Copies the current database to name in the folder, with the pay month year/month in its Bank row;
    // returns the copy's path.
    QString backup(const QString& name, const QString& year = "2009", const QString& month = "December") const;
    // Runs statements on a file (the copy, not the current database).
    static void execIn(const QString& file, const QStringList& sql);
    static QByteArray digest(const QString& file);

    // "History" on the main window, the chooser's lists opened at the folder.
    frmFile* chooser();
    // The chooser: a click on the file called name, then "Load File". Returns the viewer when it shows.
    frmMain11* load(const QString& name);
    int fileIndex(frmFile* w, const QString& name) const;

    static QString text(frmMain11* w, const QString& box);
};
