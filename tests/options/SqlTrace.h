#pragma once
// Records the statements a window's connection sends to the database, exactly as sent.

#include "platform/db/Connection.h"

#include <QStringList>
#include <sqlite3.h>

class SqlTrace {
public:
    explicit SqlTrace(const db::Connection& cn) : db_(cn.handle()) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &SqlTrace::record, this);
    }
    ~SqlTrace() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    SqlTrace(const SqlTrace&) = delete;
    SqlTrace& operator=(const SqlTrace&) = delete;

    // The statements that change rows (every select left out), in order.
    QStringList writes() const {
        QStringList out;
        for (const QString& s : sent_)
            if (!s.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive)) out << s;
        return out;
    }

private:
    static int record(unsigned, void* self, void*, void* sql) {
        const QString text = QString::fromUtf8(static_cast<const char*>(sql));
        if (!text.startsWith(QLatin1String("--"))) static_cast<SqlTrace*>(self)->sent_ << text;
        return 0;
    }
    sqlite3* db_;
    QStringList sent_;
};
