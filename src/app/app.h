#pragma once

namespace app {
// Sets up the platform, shows the first window and runs the event loop.
int run(int argc, char** argv);
}
