#pragma once

// Inside the platform layer only: where the program's own icon comes from.

#include <string>

namespace platform::detail {

// A file to read the program's own icon from instead of the pixels built
// in (empty: those again); the next ResetIcon makes it afresh.
void ReadProgramIconFrom(std::string path);

} // namespace platform::detail
