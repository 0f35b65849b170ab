#pragma once
// A temporary program folder holding mdb/salary.mdb made from the delivered SQL. While it lives,
// sys::programFolder() points at it; the previous folder comes back when it is destroyed.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

class TempProgram {
public:
    TempProgram();
    ~TempProgram();
    TempProgram(const TempProgram&) = delete;
    TempProgram& operator=(const TempProgram&) = delete;

    QString folder() const;        // the program folder
    QString databasePath() const;  // folder + "/mdb/salary.mdb"

    // Runs SQL on the database (fails the test on an error).
    void exec(const QString& sql) const;
    // Rows of a select; each cell as text: numbers as general number text ("1500", "12.5"),
    // text as stored, SQL NULL as "<null>". Fails the test when the database cannot be read.
    QList<QStringList> query(const QString& sql) const;
    // The first cell of a select, or "<none>" when it returns no row.
    QString value(const QString& sql) const;

    // Inserts an SP row: the named columns (any case) take the given values, every other amount 0,
    // the account numbers and PSNo "0", the banks "None", the title "Mr. ", the name empty.
    void insertSP(const QVariantMap& values) const;
    // Inserts SP rows for teachers 1..n: every amount column a varied amount, the banks "None".
    void fillSalaryRows(int teachers) const;

    // Makes a database file from the delivered SQL at any path (for backups); false on failure.
    static bool createDatabase(const QString& path);

private:
    QTemporaryDir dir_;
    QString previous_;
};
