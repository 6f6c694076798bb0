#pragma once

#include <functional>

namespace platform {

// Runs a handler the way the event loop does: an escaping exception is
// reported and ends the program. Returns false when it threw.
bool RunHandler(const char *what, const std::function<void()> &handler);

} // namespace platform
