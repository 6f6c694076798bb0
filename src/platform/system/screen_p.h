#pragma once

// Inside the platform layer only: where the screens come from.

#include "platform/system/screen.h"

#include <vector>

namespace platform::detail {

// The screens reported from now on, screens[0] the primary (for tests).
void FixScreens(std::vector<ScreenInfo> screens);
void UseSystemScreens(); // the window system's screens again

} // namespace platform::detail
