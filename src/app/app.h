#pragma once
#include <QString>

namespace app {
// Why the program's database cannot be used (missing, unreadable, not a database, a settings row
// missing), naming the file; empty when it can. Never creates the file.
QString databaseProblem();
// Sets up the platform, shows the first window and runs the event loop.
int run(int argc, char** argv);
}
