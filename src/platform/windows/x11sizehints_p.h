#pragma once

// Inside the platform layer only.

class QWidget;

namespace platform::detail {

// At a fractional screen scale Qt asks the window manager for a resize
// increment of one scaled pixel rounded (2 by 2 at 1.5), and the window
// manager then snaps sizes set by code to even screen pixels. A window that
// nothing resizes by hand asks for no increment: on X11 its WM_NORMAL_HINTS
// lose theirs. Qt writes its hints again on each change of geometry, so this
// follows each one. Elsewhere, or before the native window exists, nothing.
void DropResizeIncrement(const QWidget &window);

} // namespace platform::detail
