#pragma once
#include <QString>
#include <memory>

namespace sys { class DatabaseLock; }

namespace app {
// Why the program's database cannot be used (missing, unreadable, not a database, a settings row
// missing), naming the file; empty when it can. Never creates the file.
QString databaseProblem();
// Takes the program's database for this copy of the program, for as long as the lock returned lives.
// When another copy works on it (or it cannot be locked) returns null and sets *refusal to the message.
std::unique_ptr<sys::DatabaseLock> lockDatabase(QString* refusal);
// Sets up the platform, shows the first window and runs the event loop.
int run(int argc, char** argv);
}
