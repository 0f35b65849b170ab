#include "support/TempProgram.h"

#include "data/SalaryRecord.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/vb/Value.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Db {
    sqlite3* h = nullptr;
    explicit Db(const QString& path, int flags = SQLITE_OPEN_READWRITE) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &h, flags, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << sqlite3_errmsg(h);
            sqlite3_close(h);
            h = nullptr;
        } else {
            sqlite3_busy_timeout(h, 5000);
        }
    }
    ~Db() { sqlite3_close(h); }
};

QString cellText(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return QStringLiteral("<null>");
    case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT: return vb::Value(sqlite3_column_double(st, i)).toString();
    default: return QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
    }
}

// Defaults of an SP row's text columns; every other column is an amount and takes 0.
QVariant spDefault(const QString& column) {
    static const QVariantMap texts{{"name", ""},       {"accnum", "0"},  {"bank", "None"},     {"guruacc", "0"},
                                   {"gurubank", "None"}, {"title", "Mr. "}, {"psno", "0"},     {"loanacc", "0"},
                                   {"loanbank", "None"}, {"loanacc1", "0"}, {"loanbank1", "None"}};
    return texts.value(column.toLower(), 0);
}

}  // namespace

TempProgram::TempProgram() : previous_(sys::programFolder()) {
    EXPECT_TRUE(dir_.isValid());
    EXPECT_TRUE(createDatabase(databasePath())) << "cannot make " << databasePath().toStdString();
    sys::setProgramFolder(folder());
}

TempProgram::~TempProgram() {
    // An unset folder meant the executable's folder: leave it unset again.
    sys::setProgramFolder(previous_ == QCoreApplication::applicationDirPath() ? QString() : previous_);
}

QString TempProgram::folder() const { return dir_.path(); }
QString TempProgram::databasePath() const { return QDir(folder()).filePath(QStringLiteral("mdb/salary.mdb")); }

bool TempProgram::createDatabase(const QString& path) {
    QFile sql(QStringLiteral(TARVO_SQL_PATH));
    if (!sql.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QFile::remove(path);
    Db db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db.h) return false;
    char* err = nullptr;
    const bool ok = sqlite3_exec(db.h, sql.readAll().constData(), nullptr, nullptr, &err) == SQLITE_OK;
    if (!ok) ADD_FAILURE() << "delivered SQL: " << err;
    sqlite3_free(err);
    return ok;
}

void TempProgram::exec(const QString& sql) const {
    Db db(databasePath());
    char* err = nullptr;
    if (db.h && sqlite3_exec(db.h, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK)
        ADD_FAILURE() << "exec: " << err << "\n  in: " << sql.toStdString();
    sqlite3_free(err);
}

QList<QStringList> TempProgram::query(const QString& sql) const {
    QList<QStringList> rows;
    Db db(databasePath(), SQLITE_OPEN_READONLY);
    sqlite3_stmt* st = nullptr;
    if (!db.h) return rows;
    if (sqlite3_prepare_v2(db.h, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "query: " << sqlite3_errmsg(db.h) << "\n  in: " << sql.toStdString();
        return rows;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) row << cellText(st, i);
        rows << row;
    }
    // A read that stops on an error is no shorter answer.
    if (rc != SQLITE_DONE) ADD_FAILURE() << "query: " << sqlite3_errmsg(db.h) << "\n  in: " << sql.toStdString();
    sqlite3_finalize(st);
    return rows;
}

QString TempProgram::value(const QString& sql) const {
    const auto rows = query(sql);
    return rows.isEmpty() || rows.first().isEmpty() ? QStringLiteral("<none>") : rows.first().first();
}

void TempProgram::insertSP(const QVariantMap& values) const {
    const auto columns = query(QStringLiteral("select name from pragma_table_info('SP')"));
    QVariantMap given;
    for (auto it = values.begin(); it != values.end(); ++it) given.insert(it.key().toLower(), it.value());
    QStringList names, marks;
    QVariantList row;
    for (const QStringList& c : columns) {
        const QString key = c.first().toLower();
        names << c.first();
        marks << QStringLiteral("?");
        row << (given.contains(key) ? given.take(key) : spDefault(key));
    }
    for (auto it = given.begin(); it != given.end(); ++it) ADD_FAILURE() << "SP has no column " << it.key().toStdString();

    Db db(databasePath());
    sqlite3_stmt* st = nullptr;
    const QString sql = QStringLiteral("insert into SP (%1) values (%2)").arg(names.join(','), marks.join(','));
    if (!db.h || sqlite3_prepare_v2(db.h, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "insertSP: cannot prepare";
        return;
    }
    for (int i = 0; i < row.size(); ++i) {
        const QVariant& v = row[i];
        if (v.typeId() == QMetaType::QString) {
            const QByteArray b = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            sqlite3_bind_double(st, i + 1, v.toDouble());
        } else if (v.isNull()) {
            sqlite3_bind_null(st, i + 1);
        } else {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
    }
    if (sqlite3_step(st) != SQLITE_DONE) ADD_FAILURE() << "insertSP: " << sqlite3_errmsg(db.h);
    sqlite3_finalize(st);
}

void TempProgram::fillSalaryRows(int teachers) const {
    QStringList columns, values;
    for (const data::SalaryField& f : data::SalaryFields) {
        columns << f.column;
        QString v;
        if (f.pos == 0) v = "x";
        else if (f.pos == 1) v = "'Teacher ' || x";
        else if (f.amount()) v = QStringLiteral("((x * %1) % 97) * 12.5").arg(f.pos + 3);
        else if (QString(f.box).startsWith("cmb")) v = f.pos == 37 ? "'Mr. '" : "'None'";
        else v = "'0'";
        values << v;
    }
    exec(QStringLiteral("with recursive n(x) as (select 1 union all select x + 1 from n where x < %1) "
                        "insert into SP (%2) select %3 from n")
             .arg(teachers)
             .arg(columns.join(','), values.join(',')));
}
