#pragma once

#include "platform/core/runhandler.h"

#include <functional>
#include <memory>

namespace platform {

// The framework's run-time: made first in main, destroyed last. It owns the
// toolkit's application object. The toolkit is given only the program's
// name: the program takes no command-line arguments, the toolkit's own
// options (-platform, -display, -qwindowgeometry ...) included. The
// platform stays open to choice through QT_QPA_PLATFORM.
//
// While it lives, SIGTERM, SIGHUP and SIGINT quit the program as its Quit
// item does. When it ends, it destroys the windows left open and every
// process-wide value (see Lasting), then the toolkit. A program that ends
// through exit() instead (the toolkit's answer to a lost display) never
// runs this destructor, and nothing of the toolkit is destroyed.
class Runtime {
public:
    Runtime(int argc, char **argv);
    ~Runtime();
    Runtime(const Runtime &) = delete;
    Runtime &operator=(const Runtime &) = delete;

    // Calls lateStartup, then runs the event loop until Quit. An exception
    // that leaves any handler (or lateStartup) is written as one line on
    // standard error and ends the loop; Run then gives a non-zero status.
    int Run(const std::function<void()> &lateStartup);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Work for an end through exit() while the event loop runs: the toolkit's
// answer to a display that is gone, which skips the rest of Run and every
// destructor. It runs once, from exit(), before the process ends with the
// toolkit's status; a normal end never runs it. It must not touch the window
// system, whose connection may be gone: reading what the windows and
// controls hold in memory is fine, changing them or showing anything is not.
// An exception that leaves it is reported on standard error. Setting it
// again replaces the work.
void SetAbruptExitHandler(std::function<void()> work);

} // namespace platform
