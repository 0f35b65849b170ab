#pragma once
// A connection to the program's database file, opened from a desktop-database connection string.
// Connection objects are references: copies share one connection (as "Set cn2 = cn" would).

#include <QString>
#include <memory>

struct sqlite3;

namespace db {

enum CursorLocationEnum { adUseServer = 2, adUseClient = 3 };
enum CursorTypeEnum { adOpenUnspecified = -1, adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum LockTypeEnum {
    adLockUnspecified = -1, adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3, adLockBatchOptimistic = 4
};
enum ObjectStateEnum { adStateClosed = 0, adStateOpen = 1 };
enum PositionEnum { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };
enum ConnectModeEnum { adModeUnknown = 0, adModeRead = 1, adModeReadWrite = 3 };

// Error numbers of this layer beyond those in vb::ErrorNumber.
enum DbErrorNumber : int {
    ErrNotUpdatable = 3251,         // the recordset or field cannot be changed
    ErrObjectOpen = 3705,           // operation not allowed while open
    ErrConnectionNotUsable = 3709,  // no open connection for the operation
};

// The database file named by "Data Source=" in a connection string, with "\" turned into "/".
// Keys are compared without regard to case; throws vb::Error when no data source is named.
QString dataSourcePath(const QString& connectionString);

namespace detail { struct ConnectionData; }

class Connection {
public:
    Connection();  // a new, closed connection

    int CursorLocation() const;
    void setCursorLocation(int location);
    // adModeRead opens the file read-only (backups); anything else opens it for reading and writing.
    int Mode() const;
    void setMode(int mode);

    // Opens the file named by the connection string. Provider, "Persist Security Info", the database
    // password and the bare "Jet OLEDB" are accepted and ignored, as are user, password and options.
    // A missing, unreadable or non-database file is refused with vb::Error naming the file; no file
    // is ever created. Throws 3705 when already open.
    void Open(const QString& connectionString, const QString& user = QString(),
              const QString& password = QString(), int options = -1);
    // Runs a statement (desktop spellings translated); returns the number of rows it changed.
    int Execute(const QString& sql, int options = -1);
    void Close();
    int State() const;  // adStateClosed or adStateOpen

    QString DataSource() const;  // the file this connection opened (empty when closed)
    bool isSameAs(const Connection& other) const { return d_ == other.d_; }

    sqlite3* handle() const;  // the open SQLite handle, or nullptr

private:
    std::shared_ptr<detail::ConnectionData> d_;
};

}  // namespace db
