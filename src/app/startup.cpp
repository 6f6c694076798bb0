// Start-up and shut-down: run-time, the guard against a second program on
// the settings file, application object with its menu bar, the calendar
// window, the event loop, and the release of the menu bar.

#include "app/startup.h"

#include "app/app.h"
#include "app/mainmenubar.h"
#include "platform/application/application.h"
#include "platform/application/runtime.h"
#include "platform/application/singleinstance.h"
#include "platform/files/folderitem.h"
#include "settings/settingsfilename.h"
#include "window/window1.h"

#include <memory>
#include <optional>

namespace tovy {

namespace {

// The exit status when start-up itself failed; the failure is reported.
constexpr int kStartupFailed = 1;

// None when no configuration folder is known: then there is no file to
// share, and the save reports the folder.
std::unique_ptr<platform::SingleInstance> GuardSettingsFile()
{
    const std::optional<platform::FolderItem> file = platform::GetFolderItem(kSettingsFileName);
    if (!file)
        return nullptr;
    return std::make_unique<platform::SingleInstance>(file->Path());
}

// A later start on our settings file: the calendar comes forward as it is,
// small, widened, minimised or behind other windows.
void BringCalendarForward()
{
    if (Window1 *window = Window1::Existing())
        window->Show();
}

} // namespace

std::unique_ptr<App> NewAppInstance()
{
    auto app = std::make_unique<App>();
    app->SetMenuBar(&MainMenuBar::Instance());
    app->Register();
    return app;
}

void ApplicationAddMenuHandlers(App &app)
{
    app._AddMenuHandler("My_Pref", [] { return App::Instance()._My_Pref_Action(); });
}

void LateStartup()
{
    Window1::Instance();
    // A display that goes ends the program through exit(), past Save_State:
    // the settings are written from what the program holds.
    platform::SetAbruptExitHandler([] {
        if (Window1 *window = Window1::Existing())
            window->Save_State_From_Memory();
    });
}

int Main(int argc, char **argv)
{
    // The settings values are zero already: they are constant-initialised.
    platform::Runtime runtime(argc, argv);

    // Before anything opens: a second program on the file would save over
    // this one's changes.
    const std::unique_ptr<platform::SingleInstance> guard = GuardSettingsFile();
    if (guard && guard->Result() == platform::SingleInstance::Start::Forwarded)
        return 0;
    if (guard && guard->Result() == platform::SingleInstance::Start::NoAnswer)
        return kStartupFailed;
    if (guard)
        guard->OnAnotherStart(BringCalendarForward);

    std::unique_ptr<App> app;
    int status = kStartupFailed;
    const bool started = platform::RunHandler("start-up", [&] {
        app = NewAppInstance();
        ApplicationAddMenuHandlers(*app);
    });
    if (started)
        status = runtime.Run(LateStartup);

    // The bar goes after the loop; the application must not point at it.
    if (app)
        app->SetMenuBar(nullptr);
    MainMenuBar::Release();
    return status;
}

} // namespace tovy
