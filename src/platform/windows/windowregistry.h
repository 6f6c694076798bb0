#pragma once

// Inside the platform layer only: the open windows.

#include <vector>

namespace platform {

class Window;

namespace detail {

// The open windows in the order they were opened (closed ones excluded).
std::vector<Window *> OpenWindows();
bool IsOpen(const Window *window);

// Destroys every window at once, without close events: the run-time's end.
void DestroyWindowsLeftOpen();

} // namespace detail
} // namespace platform
