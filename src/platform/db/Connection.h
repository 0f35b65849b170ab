#pragma once
// A connection to a database file, opened from a connection string and the file it names.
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
    ErrFileInUse = 3045,            // another program holds the file locked
    ErrUnfinishedChange = 3046,     // opened only to read, but a change left unfinished must be undone first
    ErrTimeLimit = -2147217871,     // a statement ran past the connection's time limit and was stopped
};

// What a connection opens: the database file, by its path alone, so a folder or file name may hold ";",
// "\" or quotes.
struct ConnectionString {
    QString file;
};

namespace detail { struct ConnectionData; }

class Connection {
public:
    Connection();  // a new, closed connection

    int CursorLocation() const;
    void setCursorLocation(int location);
    // adModeRead opens the file read-only (backups); anything else opens it for reading and writing.
    int Mode() const;
    void setMode(int mode);

    // The longest a statement may run, in seconds, before it is stopped with ErrTimeLimit; 0 (the
    // default): no limit. A file another program holds locked is waited for at most 5 seconds (or the
    // limit, when shorter) for the whole of an Open or a statement, however many locks it takes.
    int CommandTimeout() const;
    void setCommandTimeout(int seconds);

    // Opens the file of the connection string; user, password and options are accepted and ignored. A
    // missing, unreadable or non-database file is refused with vb::Error naming the file, a file another
    // program holds locked with ErrFileInUse; no file is ever created. Throws 3705 when already open.
    void Open(const ConnectionString& connectionString, const QString& user = QString(),
              const QString& password = QString(), int options = -1);
    // Runs a statement (desktop spellings translated); returns the number of rows it changed.
    int Execute(const QString& sql, int options = -1);
    void Close();
    int State() const;  // adStateClosed or adStateOpen

    QString DataSource() const;  // the file this connection opened (empty when closed)
    bool isSameAs(const Connection& other) const { return d_ == other.d_; }

    sqlite3* handle() const;  // the open SQLite handle, or nullptr
    // The open handle for a statement about to run: the statement's time limit starts now.
    sqlite3* beginStatement() const;

private:
    std::shared_ptr<detail::ConnectionData> d_;
};

}  // namespace db
