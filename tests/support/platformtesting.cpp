#include "support/platformtesting.h"

#include "platform/application/application.h"
#include "platform/application/menubar.h"
#include "platform/application/menuitem.h"
#include "platform/application/menupresenter_p.h"
#include "platform/core/handlerscope_p.h"
#include "platform/core/runhandler.h"
#include "platform/drawing/dockitem_p.h"
#include "platform/files/folderitem_p.h"
#include "platform/system/date_p.h"
#include "platform/system/screen_p.h"
#include "platform/windows/control.h"
#include "platform/windows/controlimpl_p.h"
#include "platform/windows/selectcolor_p.h"
#include "platform/windows/window.h"
#include "platform/windows/windowimpl_p.h"
#include "platform/windows/windowregistry.h"

#include <QMenuBar>

#include <utility>

namespace platform::testing {

void SetNow(int year, int month, int day, int hour, int minute, int second)
{
    detail::FixClock(year, month, day, hour, minute, second);
}

void ResetNow() { detail::UseSystemClock(); }

void SetScreens(std::vector<ScreenInfo> screens) { detail::FixScreens(std::move(screens)); }
void ResetScreens() { detail::UseSystemScreens(); }

void SetConfigFolder(std::string path) { detail::UseConfigFolder(std::move(path)); }
void ResetConfigFolder() { detail::UseSystemConfigFolder(); }

void SetProgramIconFile(std::string path) { detail::ReadProgramIconFrom(std::move(path)); }

void SetColorChoice(std::function<std::optional<Color>(Color initial, std::string_view prompt)> answer)
{
    detail::AnswerColorPickers(std::move(answer));
}

bool ChooseMenuItem(std::string_view itemName)
{
    bool took = false;
    if (!detail::EnableMenuItems())
        return false;
    // As the user would: a hidden or disabled item of the bar cannot be chosen.
    Application *app = Application::Current();
    MenuBar *bar = app ? app->MenuBar() : nullptr;
    if (const MenuItem *item = bar ? bar->_Lookup(itemName) : nullptr)
        if (!item->Visible() || !detail::ItemEnabled(*item))
            return false;
    RunHandler(std::string(itemName).c_str(), [&] { took = detail::DispatchMenuItem(itemName); });
    return took;
}

void SetGlobalMenuBar(std::optional<bool> available) { detail::ForceGlobalMenuBar(available); }

QWidget *GlobalMenuBarOf(const Window &window) { return window.Impl().globalBar.get(); }

QWidget *WidgetOf(const Control &control) { return control.Impl().widget.data(); }
QWidget *WidgetOf(const Window &window) { return window.Impl().frame.get(); }
double OpacityOf(const Window &window) { return window.Impl().opacity; }

void DestroyAllWindows() { detail::DestroyWindowsLeftOpen(); }

std::optional<int> QuitRequested() { return detail::RequestedQuitStatus(); }
void ClearQuitRequest() { detail::ForgetQuitRequest(); }
void ClearUnhandledException() { detail::ForgetUnhandledException(); }

} // namespace platform::testing
