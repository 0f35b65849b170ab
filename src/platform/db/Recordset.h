#pragma once
// A client-side recordset: the whole result of a select, fetched at Open, with a current row.
// Changes are written back to the base table of a single-table select, row by row, by rowid.
// Recordset objects are references: copies share one recordset (as "Set rs2 = rs" would).

#include "platform/db/Connection.h"
#include "platform/vb/Value.h"

#include <QString>
#include <memory>

namespace db {

namespace detail { struct RecordsetData; }

class Field {
public:
    QString Name() const;
    // The current row's value: Null for SQL NULL, Long for whole numbers, Double for real numbers,
    // String for text, Boolean for a yes/no column (non-zero is True). A pending change shows its new
    // value. Throws 3021 without a current row.
    vb::Value Value() const;
    // Assigns the current row's value, converted to the column's type at once: text that does not
    // strictly convert into a numeric column throws 13 and changes nothing. Throws 3021 without a
    // current row, 3251 when the field or recordset cannot be changed.
    void setValue(const vb::Value& value);

private:
    friend class Recordset;
    friend class FieldList;
    Field(std::shared_ptr<detail::RecordsetData> d, int index) : d_(std::move(d)), index_(index) {}
    std::shared_ptr<detail::RecordsetData> d_;
    int index_;
};

class FieldList {
public:
    int Count() const;
    Field Item(int index) const;              // 3265 when out of range
    Field Item(const QString& name) const;    // case-insensitive; 3265 when not found

private:
    friend class Recordset;
    explicit FieldList(std::shared_ptr<detail::RecordsetData> d) : d_(std::move(d)) {}
    std::shared_ptr<detail::RecordsetData> d_;
};

class Recordset {
public:
    Recordset();  // a new, closed recordset

    int CursorLocation() const;
    void setCursorLocation(int location);
    int CursorType() const;
    void setCursorType(int type);
    // adLockReadOnly refuses changes; every other value (also unspecified) allows them.
    int LockType() const;
    void setLockType(int type);
    QString Source() const;
    void setSource(const QString& source);  // 3705 while open
    Connection ActiveConnection() const;
    void setActiveConnection(const Connection& connection);

    // Runs the select (desktop spellings translated) and fetches every row; stands on the first row.
    // An empty source takes the Source property. cursorType/lockType -1 keep the properties.
    void Open(const QString& source, const Connection& connection, int cursorType = -1, int lockType = -1,
              int options = -1);
    void Open();  // every argument omitted: Source and ActiveConnection as set
    void Close();  // drops a pending change; 3704 when closed
    int State() const;

    int RecordCount() const;       // rows, a pending new row included
    int AbsolutePosition() const;  // 1-based; adPosBOF / adPosEOF off the rows, adPosUnknown when empty
    void setAbsolutePosition(int position);  // 1..RecordCount, else 3001
    bool isBOF() const;  // ADO's BOF
    bool isEOF() const;  // ADO's EOF (the name EOF is a C macro)

    // Moving drops a pending change that Update did not commit. Moving past EOF or before BOF, or
    // MoveFirst/MoveLast on an empty recordset, throws 3021.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    Field Fields(int index) const;
    Field Fields(const QString& name) const;
    FieldList Fields() const;

    // A new pending row at the end, current; its fields are Null until assigned.
    void AddNew();
    // Writes the pending change in one statement: INSERT for a new row, UPDATE of the changed
    // columns by rowid otherwise. Nothing pending does nothing.
    void Update();
    // Drops the pending change; a new row is removed and the row current before AddNew is current.
    void CancelUpdate();
    // Runs the source again and stands on the first row.
    void Requery(int options = -1);

    // Reads a value of the snapshot without moving (row and column 0-based), for grids and reports.
    vb::Value valueAt(int row, int column) const;

    bool isSameAs(const Recordset& other) const { return d_ == other.d_; }

private:
    std::shared_ptr<detail::RecordsetData> d_;
};

}  // namespace db
