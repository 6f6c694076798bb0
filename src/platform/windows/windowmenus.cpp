#include "platform/windows/windowmenus.h"

#include "platform/windows/window.h"
#include "platform/windows/windowimpl_p.h"
#include "platform/windows/windowregistry.h"

#include <QApplication>

#include <algorithm>

namespace platform::detail {

namespace {

constinit MenuPresenter g_presenter{};
std::vector<Window *> g_activationOrder; // latest first

} // namespace

WindowMenuParts MenuPartsOf(Window &window)
{
    WindowImpl &impl = window.Impl();
    return {*impl.frame,      impl.closing,   impl.shortcutActions, impl.shortcutsInstalled,
            impl.contextMenu, impl.globalBar, impl.globalBarBuilt};
}

bool HasGlobalMenuBar(const Window &window) { return window.Impl().globalBar != nullptr; }

const std::function<bool()> *WindowMenuHandler(const Window &window, std::string_view itemName)
{
    const auto &handlers = window.Impl().menuHandlers;
    auto found = handlers.find(std::string(itemName));
    return found == handlers.end() ? nullptr : &found->second;
}

Window *FrontWindow()
{
    const std::vector<Window *> open = OpenWindows();
    if (QWidget *active = QApplication::activeWindow())
        for (Window *window : open)
            if (window->Impl().frame.get() == active)
                return window;
    std::erase_if(g_activationOrder, [](Window *w) { return !IsOpen(w); });
    for (Window *window : g_activationOrder)
        if (window->Visible())
            return window;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->Visible())
            return *it;
    return open.empty() ? nullptr : open.back();
}

void WindowActivated(Window &window)
{
    std::erase(g_activationOrder, &window);
    g_activationOrder.insert(g_activationOrder.begin(), &window);
}

void WindowClosed(Window &window) { std::erase(g_activationOrder, &window); }

void SetMenuPresenter(const MenuPresenter &presenter) { g_presenter = presenter; }

void InstallMenus(Window &window)
{
    if (g_presenter.install)
        g_presenter.install(window);
}

void MenusChanged()
{
    for (Window *window : OpenWindows())
        InstallMenus(*window);
}

bool MenusAsContextMenu(const Window &window)
{
    return g_presenter.asContextMenu && g_presenter.asContextMenu(window);
}

void OpenContextMenu(Window &window, const QPoint &globalPos)
{
    if (g_presenter.openContextMenu)
        g_presenter.openContextMenu(window, globalPos);
}

} // namespace platform::detail
