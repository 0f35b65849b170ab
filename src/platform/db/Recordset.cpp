#include "platform/db/Recordset.h"

#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace db {

namespace detail {

struct FieldInfo {
    enum Kind { Other, Integer, Real, Numeric, Text, Boolean };
    QString name;
    QString column;  // base-table column it comes from; empty when it cannot be written
    Kind kind = Other;
};

struct RecordsetData {
    int cursorLocation = adUseServer;
    int cursorType = adOpenForwardOnly;
    int lockType = adLockUnspecified;
    QString source;
    std::optional<Connection> connection;

    bool open = false;
    QString table;  // base table when the source is a single-table select
    std::vector<FieldInfo> fields;
    std::vector<std::vector<vb::Value>> rows;
    std::vector<sqlite3_int64> rowids;
    int pos = 0;  // -1 before the first row, rows.size() after the last

    enum Edit { None, Changed, Adding } edit = None;
    std::map<int, vb::Value> changes;  // pending values by field index
    int posBeforeAdd = 0;

    int count() const { return int(rows.size()); }
    bool bof() const { return rows.empty() || pos < 0; }
    bool eof() const { return rows.empty() || pos >= count(); }
};

}  // namespace detail

using detail::FieldInfo;
using detail::RecordsetData;
using detail::Statement;
using detail::prepareOne;
using detail::failDb;

namespace {

[[noreturn]] void fail(int number, const QString& text) { throw vb::Error(number, text); }

[[noreturn]] void failClosed() { fail(vb::ErrObjectClosed, QStringLiteral("Operation is not allowed when the object is closed.")); }
[[noreturn]] void failNoCurrent() {
    fail(vb::ErrNoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                                "Requested operation requires a current record."));
}
[[noreturn]] void failNotFound() {
    fail(vb::ErrItemNotFound,
         QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
}
[[noreturn]] void failNotUpdatable() {
    fail(ErrNotUpdatable, QStringLiteral("Current Recordset does not support updating. This may be a limitation of "
                                         "the provider, or of the selected locktype."));
}
[[noreturn]] void failNoConnection() {
    fail(ErrConnectionNotUsable, QStringLiteral("The connection cannot be used to perform this operation. "
                                                "It is either closed or invalid in this context."));
}
[[noreturn]] void failRange() {
    fail(vb::ErrDatabase, QStringLiteral("Arguments are of the wrong type, are out of acceptable range, "
                                         "or are in conflict with one another."));
}

RecordsetData& openData(const std::shared_ptr<RecordsetData>& d) {
    if (!d->open) failClosed();
    return *d;
}

// ---- which table a select reads -------------------------------------------------------------

struct Token {
    QString text;  // keywords upper-cased; identifiers without their quotes
    bool word = false;
    int end = 0;  // offset just past the token
};

// Top-level tokens of a statement: literals and parenthesised parts are skipped (a "(" token marks them).
std::vector<Token> topLevelTokens(const QString& sql) {
    std::vector<Token> out;
    const int n = sql.size();
    int i = 0, depth = 0;
    auto closeQuote = [&](QChar q, int from) {
        int j = from + 1;
        while (j < n) {
            if (sql.at(j) == q) {
                if (j + 1 < n && sql.at(j + 1) == q && q != QLatin1Char(']')) { j += 2; continue; }
                break;
            }
            ++j;
        }
        return j;
    };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) { ++i; continue; }
        if (c == QLatin1Char('\'')) { i = closeQuote(c, i) + 1; if (depth == 0) out.push_back({QStringLiteral("'"), false, i}); continue; }
        if (c == QLatin1Char('(')) { if (depth++ == 0) out.push_back({QStringLiteral("("), false, i + 1}); ++i; continue; }
        if (c == QLatin1Char(')')) { if (depth > 0) --depth; ++i; continue; }
        if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            const QChar q = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const int j = closeQuote(q, i);
            if (depth == 0) out.push_back({sql.mid(i + 1, j - i - 1), true, j + 1});
            i = j + 1;
            continue;
        }
        if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_') || sql.at(j) == QLatin1Char('$'))) ++j;
            if (depth == 0) out.push_back({sql.mid(i, j - i), true, j});
            i = j;
            continue;
        }
        if (depth == 0) out.push_back({QString(c), false, i + 1});
        ++i;
    }
    return out;
}

bool isKeyword(const Token& t, const char* kw) { return t.word && t.text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0; }

// For "select ... from T [alias] [where ...] [order by ...]": T, and where the select list begins.
struct SimpleSelect {
    QString table;
    int listStart = -1;
};

SimpleSelect simpleSelect(const QString& sql) {
    const auto t = topLevelTokens(sql);
    if (t.size() < 4 || !isKeyword(t[0], "SELECT") || isKeyword(t[1], "DISTINCT")) return {};
    for (const Token& k : t)
        for (const char* bad : {"GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT", "JOIN", "WINDOW"})
            if (isKeyword(k, bad)) return {};
    size_t f = 1;
    while (f < t.size() && !isKeyword(t[f], "FROM")) ++f;
    if (f + 1 >= t.size() || !t[f + 1].word) return {};
    size_t k = f + 2;
    if (k < t.size() && isKeyword(t[k], "AS")) ++k;
    const auto ends = [&](size_t i) {
        return i >= t.size() || t[i].text == QLatin1String(";") || isKeyword(t[i], "WHERE") || isKeyword(t[i], "ORDER") ||
               isKeyword(t[i], "LIMIT");
    };
    if (!ends(k)) {
        if (!t[k].word) return {};  // a comma: several tables
        ++k;                        // an alias
        if (!ends(k)) return {};
    }
    return {t[f + 1].text, t[0].end};
}

FieldInfo::Kind kindOf(const char* declared) {
    const QString t = QString::fromUtf8(declared ? declared : "").toUpper();
    if (t.contains(QLatin1String("BOOL")) || t.contains(QLatin1String("BIT")) || t.contains(QLatin1String("YESNO")))
        return FieldInfo::Boolean;
    if (t.contains(QLatin1String("INT"))) return FieldInfo::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return FieldInfo::Text;
    if (t.isEmpty() || t.contains(QLatin1String("BLOB"))) return FieldInfo::Other;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return FieldInfo::Real;
    return FieldInfo::Numeric;
}

// A column of the current row (its sqlite3_column_value, read in this thread before the next step).
vb::Value columnValue(sqlite3_value* v, FieldInfo::Kind kind) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return vb::Value::null();
    case SQLITE_INTEGER: {
        const long long n = sqlite3_value_int64(v);
        return kind == FieldInfo::Boolean ? vb::Value(n != 0) : vb::Value(n);
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        return kind == FieldInfo::Boolean ? vb::Value(d != 0) : vb::Value(d);
    }
    default: {
        const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
        return vb::Value(QString::fromUtf8(p, sqlite3_value_bytes(v)));
    }
    }
}

// The value as the column stores it; text that does not convert into a numeric column throws 13.
vb::Value converted(const vb::Value& v, FieldInfo::Kind kind) {
    if (v.isNull() || v.isEmpty()) return vb::Value::null();
    switch (kind) {
    case FieldInfo::Boolean: return vb::Value(v.toBool() ? 1 : 0);
    case FieldInfo::Integer: return vb::Value(v.toLong());
    case FieldInfo::Real:
    case FieldInfo::Numeric: return vb::Value(v.toDouble());
    case FieldInfo::Text: return vb::Value(v.toString());
    case FieldInfo::Other: return v.type() == vb::Value::Type::Bool ? vb::Value(v.rawLong() ? 1 : 0) : v;
    }
    return v;
}

void bind(sqlite3_stmt* st, int i, const vb::Value& v) {
    switch (v.type()) {
    case vb::Value::Type::Empty:
    case vb::Value::Type::Null: sqlite3_bind_null(st, i); break;
    case vb::Value::Type::Bool:
    case vb::Value::Type::Long: sqlite3_bind_int64(st, i, v.rawLong()); break;
    case vb::Value::Type::Double: sqlite3_bind_double(st, i, v.rawDouble()); break;
    case vb::Value::Type::String: {
        const QByteArray b = v.rawString().toUtf8();
        sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

QString ident(const QString& name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

void fetch(RecordsetData& d) {
    sqlite3* db = d.connection ? d.connection->beginStatement() : nullptr;
    if (!db) failNoConnection();
    const QString sql = toSqlite(d.source);
    const SimpleSelect simple = simpleSelect(sql);
    Statement s;
    bool withRowid = false;
    if (!simple.table.isEmpty()) {
        const QString rw = sql.left(simple.listStart) + QStringLiteral(" rowid,") + sql.mid(simple.listStart);
        withRowid = prepareOne(db, rw, s, false) && s.st;
    }
    if (!withRowid) prepareOne(db, sql, s);
    if (!s.st) fail(vb::ErrDatabase, QStringLiteral("The source holds no statement."));

    const int first = withRowid ? 1 : 0;
    const int columns = sqlite3_column_count(s.st);
    std::vector<FieldInfo> fields;
    for (int i = first; i < columns; ++i) {
        FieldInfo f;
        f.name = QString::fromUtf8(sqlite3_column_name(s.st, i));
        f.kind = kindOf(sqlite3_column_decltype(s.st, i));
        const char* table = sqlite3_column_table_name(s.st, i);
        const char* origin = sqlite3_column_origin_name(s.st, i);
        if (withRowid && table && origin &&
            QString::fromUtf8(table).compare(simple.table, Qt::CaseInsensitive) == 0)
            f.column = QString::fromUtf8(origin);
        fields.push_back(f);
    }
    std::vector<std::vector<vb::Value>> rows;
    std::vector<sqlite3_int64> rowids;
    // per column, the bytes of the text the row above holds (valid when it was read as text)
    std::vector<std::string> lastText(columns);
    std::vector<char> lastIsText(columns, 0);
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        std::vector<vb::Value> row;
        row.reserve(fields.size());
        for (int i = first; i < columns; ++i) {
            sqlite3_value* v = sqlite3_column_value(s.st, i);
            if (sqlite3_value_type(v) == SQLITE_TEXT) {
                // a text the row above holds in this column shares its copy
                const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                const size_t n = size_t(sqlite3_value_bytes(v));
                const vb::Value* above = rows.empty() ? nullptr : &rows.back()[i - first];
                std::string& last = lastText[i];
                if (above && lastIsText[i] && last.size() == n && std::memcmp(last.data(), p, n) == 0) {
                    row.push_back(*above);
                    continue;
                }
                last.assign(p, n);
                lastIsText[i] = 1;
                row.push_back(vb::Value(QString::fromUtf8(p, qsizetype(n))));
                continue;
            }
            lastIsText[i] = 0;
            row.push_back(columnValue(v, fields[i - first].kind));
        }
        rows.push_back(std::move(row));
        rowids.push_back(withRowid ? sqlite3_column_int64(s.st, 0) : 0);
    }
    if (rc != SQLITE_DONE) failDb(db);

    const bool writable = std::any_of(fields.begin(), fields.end(), [](const FieldInfo& f) { return !f.column.isEmpty(); });
    d.table = writable ? simple.table : QString();
    d.fields = std::move(fields);
    d.rows = std::move(rows);
    d.rowids = std::move(rowids);
    d.pos = 0;
    d.edit = RecordsetData::None;
    d.changes.clear();
    d.open = true;
}

// Drops a pending change; a pending new row disappears and the row before it is current again.
void dropPending(RecordsetData& d) {
    if (d.edit == RecordsetData::Adding) {
        d.rows.pop_back();
        d.rowids.pop_back();
        d.pos = d.posBeforeAdd;
    }
    d.edit = RecordsetData::None;
    d.changes.clear();
}

void requireCurrent(const RecordsetData& d) {
    if (d.bof() || d.eof()) failNoCurrent();
}

int fieldIndex(const RecordsetData& d, const QString& name) {
    for (size_t i = 0; i < d.fields.size(); ++i)
        if (d.fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    failNotFound();
}

}  // namespace

// ---- Field -----------------------------------------------------------------------------------

QString Field::Name() const {
    const RecordsetData& d = openData(d_);
    if (index_ < 0 || index_ >= int(d.fields.size())) failNotFound();
    return d.fields[index_].name;
}

vb::Value Field::Value() const {
    const RecordsetData& d = openData(d_);
    if (index_ < 0 || index_ >= int(d.fields.size())) failNotFound();
    requireCurrent(d);
    const auto pending = d.changes.find(index_);
    return pending != d.changes.end() ? pending->second : d.rows[d.pos][index_];
}

void Field::setValue(const vb::Value& value) {
    RecordsetData& d = openData(d_);
    if (index_ < 0 || index_ >= int(d.fields.size())) failNotFound();
    requireCurrent(d);
    const FieldInfo& f = d.fields[index_];
    if (d.lockType == adLockReadOnly || f.column.isEmpty()) failNotUpdatable();
    vb::Value v;
    try {
        v = converted(value, f.kind);
    } catch (const vb::Error& e) {
        if (e.number() == vb::ErrTypeMismatch || e.number() == vb::ErrOverflow) throw;
        fail(vb::ErrTypeMismatch, QStringLiteral("Type mismatch"));
    }
    d.changes[index_] = v;
    if (d.edit == RecordsetData::None) d.edit = RecordsetData::Changed;
}

int FieldList::Count() const { return int(openData(d_).fields.size()); }

Field FieldList::Item(int index) const {
    if (index < 0 || index >= Count()) failNotFound();
    return Field(d_, index);
}

Field FieldList::Item(const QString& name) const { return Field(d_, fieldIndex(openData(d_), name)); }

// ---- Recordset -------------------------------------------------------------------------------

Recordset::Recordset() : d_(std::make_shared<RecordsetData>()) {}

int Recordset::CursorLocation() const { return d_->cursorLocation; }
void Recordset::setCursorLocation(int location) { d_->cursorLocation = location; }
int Recordset::CursorType() const { return d_->cursorType; }
void Recordset::setCursorType(int type) { d_->cursorType = type; }
int Recordset::LockType() const { return d_->lockType; }
void Recordset::setLockType(int type) { d_->lockType = type; }
QString Recordset::Source() const { return d_->source; }

void Recordset::setSource(const QString& source) {
    if (d_->open) fail(ErrObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    d_->source = source;
}

Connection Recordset::ActiveConnection() const {
    if (!d_->connection) failNoConnection();
    return *d_->connection;
}

void Recordset::setActiveConnection(const Connection& connection) { d_->connection = connection; }

void Recordset::Open(const QString& source, const Connection& connection, int cursorType, int lockType, int) {
    if (d_->open) fail(ErrObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    if (!source.isEmpty()) d_->source = source;
    d_->connection = connection;
    if (cursorType != -1) d_->cursorType = cursorType;
    if (lockType != -1) d_->lockType = lockType;
    fetch(*d_);
}

void Recordset::Open() {
    if (d_->open) fail(ErrObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    fetch(*d_);
}

void Recordset::Close() {
    RecordsetData& d = openData(d_);
    d.open = false;
    d.edit = RecordsetData::None;
    d.changes.clear();
    d.fields.clear();
    d.rows.clear();
    d.rowids.clear();
    d.table.clear();
}

int Recordset::State() const { return d_->open ? adStateOpen : adStateClosed; }

int Recordset::RecordCount() const { return openData(d_).count(); }

int Recordset::AbsolutePosition() const {
    const RecordsetData& d = openData(d_);
    if (d.rows.empty()) return adPosUnknown;
    if (d.bof()) return adPosBOF;
    if (d.eof()) return adPosEOF;
    return d.pos + 1;
}

void Recordset::setAbsolutePosition(int position) {
    RecordsetData& d = openData(d_);
    if (position < 1 || position > d.count()) failRange();
    if (d.edit == RecordsetData::Adding && position == d.count()) return;
    dropPending(d);
    if (position > d.count()) failRange();
    d.pos = position - 1;
}

bool Recordset::isBOF() const { return openData(d_).bof(); }
bool Recordset::isEOF() const { return openData(d_).eof(); }

void Recordset::MoveFirst() {
    RecordsetData& d = openData(d_);
    dropPending(d);
    if (d.rows.empty()) failNoCurrent();
    d.pos = 0;
}

void Recordset::MoveLast() {
    RecordsetData& d = openData(d_);
    dropPending(d);
    if (d.rows.empty()) failNoCurrent();
    d.pos = d.count() - 1;
}

void Recordset::MoveNext() {
    RecordsetData& d = openData(d_);
    if (d.eof()) failNoCurrent();
    dropPending(d);
    if (d.eof()) failNoCurrent();
    ++d.pos;
}

void Recordset::MovePrevious() {
    RecordsetData& d = openData(d_);
    if (d.bof()) failNoCurrent();
    dropPending(d);
    if (d.bof()) failNoCurrent();
    --d.pos;
}

Field Recordset::Fields(int index) const { return Fields().Item(index); }
Field Recordset::Fields(const QString& name) const { return Fields().Item(name); }
FieldList Recordset::Fields() const {
    openData(d_);
    return FieldList(d_);
}

void Recordset::AddNew() {
    RecordsetData& d = openData(d_);
    if (d.lockType == adLockReadOnly || d.table.isEmpty()) failNotUpdatable();
    dropPending(d);
    d.posBeforeAdd = d.pos;
    d.rows.emplace_back(d.fields.size(), vb::Value::null());
    d.rowids.push_back(0);
    d.pos = d.count() - 1;
    d.edit = RecordsetData::Adding;
}

void Recordset::Update() {
    RecordsetData& d = openData(d_);
    requireCurrent(d);
    if (d.edit == RecordsetData::None) return;
    if (d.lockType == adLockReadOnly || d.table.isEmpty()) failNotUpdatable();
    sqlite3* db = d.connection ? d.connection->beginStatement() : nullptr;
    if (!db) failNoConnection();
    const bool adding = d.edit == RecordsetData::Adding;
    if (!adding && d.changes.empty()) {
        d.edit = RecordsetData::None;
        return;
    }

    QStringList names, marks;
    for (const auto& [index, value] : d.changes) {
        names << ident(d.fields[index].column);
        marks << QStringLiteral("?");
    }
    QString sql;
    if (adding)
        sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(ident(d.table))
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(ident(d.table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    else
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                  .arg(ident(d.table), names.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?"));

    Statement s;
    prepareOne(db, sql, s);
    int i = 1;
    for (const auto& [index, value] : d.changes) bind(s.st, i++, value);
    if (!adding) sqlite3_bind_int64(s.st, i, d.rowids[d.pos]);
    if (sqlite3_step(s.st) != SQLITE_DONE) failDb(db);
    if (!adding && sqlite3_changes(db) == 0)
        fail(vb::ErrDatabase, QStringLiteral("Row cannot be located for updating. Some values may have been changed "
                                             "since it was last read."));
    if (adding) d.rowids[d.pos] = sqlite3_last_insert_rowid(db);
    for (const auto& [index, value] : d.changes) d.rows[d.pos][index] = value;
    d.changes.clear();
    d.edit = RecordsetData::None;
}

void Recordset::CancelUpdate() { dropPending(openData(d_)); }

void Recordset::Requery(int) {
    RecordsetData& d = openData(d_);
    dropPending(d);
    fetch(d);
}

vb::Value Recordset::valueAt(int row, int column) const {
    const RecordsetData& d = openData(d_);
    if (row < 0 || row >= d.count()) failRange();
    if (column < 0 || column >= int(d.fields.size())) failNotFound();
    if (row == d.pos) {
        const auto pending = d.changes.find(column);
        if (pending != d.changes.end()) return pending->second;
    }
    return d.rows[row][column];
}

}  // namespace db
