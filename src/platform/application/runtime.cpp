#include "platform/application/runtime.h"

#include "platform/application/application.h"
#include "platform/core/handlerscope_p.h"
#include "platform/core/lasting.h"
#include "platform/application/platformchoice_p.h"
#include "platform/application/quitsignals_p.h"
#include "platform/application/utf8locale_p.h"
#include "platform/drawing/dockitem.h"
#include "platform/windows/windowregistry.h"

#include <QApplication>
#include <QByteArray>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

namespace platform {

namespace {

// The abrupt end's work, and the loop it belongs to: set while Run's event
// loop runs on this thread.
bool g_abruptExitArmed = false;
std::thread::id g_loopThread;
bool g_abruptExitRegistered = false;
constinit Lasting<std::function<void()>> g_abruptExitWork;

// Registered with atexit only when the work is first set, late in the
// start: what the work uses was made before, so its destructors, registered
// earlier, run only after it.
extern "C" void RunAbruptExitWork()
{
    // A normal end has left the loop; another thread's exit() would race
    // with the event loop's own thread.
    if (!g_abruptExitArmed || std::this_thread::get_id() != g_loopThread)
        return;
    g_abruptExitArmed = false;
    detail::SetEventLoopRunning(false); // no handler's end asks the loop to quit
    const std::function<void()> work = std::exchange(*g_abruptExitWork, {});
    if (!work)
        return;
    try {
        work();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tovy: unhandled exception at exit: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tovy: unhandled exception at exit: unknown exception\n");
    }
}

} // namespace

namespace detail {

void PreferX11()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // Qt tries the platforms of the list in turn: without its X11 plugin
    // the program runs on Wayland rather than not at all.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace detail

void SetAbruptExitHandler(std::function<void()> work)
{
    *g_abruptExitWork = std::move(work);
    if (!std::exchange(g_abruptExitRegistered, true) && std::atexit(&RunAbruptExitWork) != 0)
        g_abruptExitRegistered = false;
}

struct Runtime::State {
    // QApplication keeps argc by reference and reads argv later on.
    int argc = 1;
    std::array<char *, 2> argv{};
    std::unique_ptr<QApplication> application; // unless a test made its own
    std::unique_ptr<detail::QuitSignals> quitSignals;
};

Runtime::Runtime(int argc, char **argv) : state_(std::make_unique<State>())
{
    static char fallbackName[] = "tovy";
    state_->argv[0] = argc > 0 && argv && argv[0] ? argv[0] : fallbackName;
    detail::PreferX11();
    if (!QCoreApplication::instance()) {
        state_->application = std::make_unique<QApplication>(state_->argc, state_->argv.data());
        QCoreApplication::setApplicationName(QStringLiteral("Tovy"));
    }
    detail::UseUtf8CharacterType();
    // The program decides when to end: closing its last window is not enough.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    state_->quitSignals = std::make_unique<detail::QuitSignals>();
}

Runtime::~Runtime()
{
    state_->quitSignals.reset();
    detail::DestroyWindowsLeftOpen();
    detail::ReleaseLasting();
    state_->application.reset();
}

int Runtime::Run(const std::function<void()> &lateStartup)
{
    detail::ForgetUnhandledException();
    // The program's own icon from the start, as an installed program has it.
    if (Application *app = Application::Current())
        app->DockItem().ResetIcon();
    RunHandler("start-up", lateStartup);
    int status = 0;
    if (!detail::UnhandledExceptionRecorded() && !detail::QuitPending()) {
        g_loopThread = std::this_thread::get_id();
        g_abruptExitArmed = true;
        detail::SetEventLoopRunning(true);
        status = QCoreApplication::exec();
        g_abruptExitArmed = false;
        detail::SetEventLoopRunning(false);
    }
    if (detail::UnhandledExceptionRecorded())
        return status != 0 ? status : 1;
    return detail::RequestedQuitStatus().value_or(status);
}

} // namespace platform
