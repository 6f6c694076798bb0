#pragma once

#include <cstdint>

namespace tovy::detail {

// How many times the icon picture has been drawn in this process; lets the
// tests tell one drawing from two.
int64_t DockDrawingsSoFar();

} // namespace tovy::detail
