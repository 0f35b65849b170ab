#pragma once
#include <QString>
#include <memory>

namespace sys { class DatabaseLock; }

namespace app {
// Why the program's database cannot be used (missing, unreadable, not a database, a settings row
// missing, the school row without a column the program reads), naming the file; empty when it can.
// Never creates the file.
QString databaseProblem();
// Takes the program's database for this copy of the program, for as long as the lock returned lives.
// When another copy works on it (or it cannot be locked) returns null and sets *refusal to the message.
// A copy that cannot make files in the database's folder (so cannot change it) goes on without a lock.
std::unique_ptr<sys::DatabaseLock> lockDatabase(QString* refusal);
// Why changes to the program's database cannot be saved (the file or its folder cannot be written), for
// the one notice at start; empty when they can.
QString readOnlyNotice();
// The checks before the first window: a database that cannot be used or a lock refused is told and ends
// the start (false); a database that can only be read is told once and the start goes on. Then the splash
// is shown, while lock holds the database for this copy.
bool start(std::unique_ptr<sys::DatabaseLock>& lock);
// Sets up the platform, shows the first window and runs the event loop.
int run(int argc, char** argv);
}
