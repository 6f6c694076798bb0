#pragma once

// Inside the platform layer only: the application's menu bar on screen and
// the dispatch of a chosen item.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class MenuItem;

namespace detail {

// Raises the application's EnableMenuItems event. False when an exception
// has left a handler (this one or an earlier one): the program is on its
// way to its end, and no menu opens and no item's handler starts.
bool EnableMenuItems();
// Whether the item is enabled now (AutoEnable: it has a handler).
bool ItemEnabled(const MenuItem &item);
// The dispatch of a chosen item; true when a handler took it.
bool DispatchMenuItem(std::string_view name);

// Shows the application's menus in its windows, through the windows'
// menu presenter (see windows/windowmenus.h).
void PresentMenusInWindows();

// Whether the platform shows menu bars outside the windows: true or false
// pretends it does or does not (for tests), nullopt asks Qt again.
void ForceGlobalMenuBar(std::optional<bool> available);

} // namespace detail
} // namespace platform
