#pragma once

// For the application's menus, which stand above the windows: what each
// window keeps of them, the front window, and the calls through which a
// window asks for its menus. Inside the platform layer only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace platform {

class Window;

namespace detail {

// What a window holds of the menus: the menus make and replace these, and
// the window lets them go when it closes.
struct WindowMenuParts {
    QWidget &frame;
    bool closing;
    std::vector<std::unique_ptr<QAction>> &shortcutActions;
    std::string &shortcutsInstalled; // what shortcutActions answer, to rebuild only on change
    std::unique_ptr<QMenu> &contextMenu;
    std::unique_ptr<QMenuBar> &globalBar; // shown by the platform outside the window
    std::string &globalBarBuilt;          // what globalBar was built from
};
WindowMenuParts MenuPartsOf(Window &window);
bool HasGlobalMenuBar(const Window &window);
// The window's own handler of the item, or none.
const std::function<bool()> *WindowMenuHandler(const Window &window, std::string_view itemName);

// The front window: the active one, else the latest opened or activated.
Window *FrontWindow();
void WindowActivated(Window &window);
void WindowClosed(Window &window);

// How the menus show themselves in the windows. The application's menus
// set it when the application is made; until then no window has menus.
struct MenuPresenter {
    void (*install)(Window &window);
    bool (*asContextMenu)(const Window &window);
    void (*openContextMenu)(Window &window, const QPoint &globalPos);
};
void SetMenuPresenter(const MenuPresenter &presenter);

// Each window's global bar, where the platform shows one, and the keys it
// answers follow the application's menu bar.
void InstallMenus(Window &window);
void MenusChanged();

// The menus open from a right-click on the window: it has no global bar.
bool MenusAsContextMenu(const Window &window);
void OpenContextMenu(Window &window, const QPoint &globalPos);

} // namespace detail
} // namespace platform
