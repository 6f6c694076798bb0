#include "platform/core/handlerscope_p.h"

#include "platform/core/lasting.h"
#include "platform/core/runhandler.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

int g_depth = 0;
bool g_loopRunning = false;
bool g_failed = false;
std::optional<int> g_quitStatus;
bool g_idleWorkPosted = false;
constinit Lasting<std::vector<std::function<void()>>> g_idleWork;

void RunIdleWork()
{
    g_idleWorkPosted = false;
    if (g_depth > 0)
        return; // the outermost handler's end posts again
    auto work = std::exchange(*g_idleWork, {});
    for (auto &item : work)
        item();
}

void PostIdleWork()
{
    if (g_idleWorkPosted || g_idleWork->empty() || !QCoreApplication::instance())
        return;
    g_idleWorkPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &RunIdleWork, Qt::QueuedConnection);
}

void OutermostHandlerEnded()
{
    if (g_loopRunning && (g_failed || g_quitStatus))
        QCoreApplication::exit(g_failed ? 1 : *g_quitStatus);
    PostIdleWork();
}

} // namespace

namespace detail {

HandlerScope::HandlerScope() { ++g_depth; }

HandlerScope::~HandlerScope()
{
    if (--g_depth == 0)
        OutermostHandlerEnded();
}

bool InHandler() { return g_depth > 0; }

bool UnhandledExceptionRecorded() { return g_failed; }

void CallHandler(const std::function<void()> &handler)
{
    HandlerScope scope;
    handler();
}

void WhenIdle(std::function<void()> work)
{
    g_idleWork->push_back(std::move(work));
    if (g_depth == 0)
        PostIdleWork();
}

void RequestQuit(int status)
{
    g_quitStatus = status;
    if (g_depth == 0 && g_loopRunning)
        QCoreApplication::exit(status);
}

bool QuitPending() { return g_quitStatus.has_value(); }

void SetEventLoopRunning(bool running) { g_loopRunning = running; }

void ForgetUnhandledException() { g_failed = false; }

std::optional<int> RequestedQuitStatus() { return g_quitStatus; }

void ForgetQuitRequest() { g_quitStatus.reset(); }

} // namespace detail

bool RunHandler(const char *what, const std::function<void()> &handler)
{
    std::optional<std::string> failure;
    {
        detail::HandlerScope scope;
        try {
            handler();
        } catch (const std::exception &e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown exception";
        }
        if (failure) {
            std::fprintf(stderr, "tovy: unhandled exception in %s: %s\n", what, failure->c_str());
            std::fflush(stderr);
            g_failed = true;
            // Ends every loop, a modal one inside a handler included.
            if (g_loopRunning)
                QCoreApplication::exit(1);
        }
    }
    return !failure;
}

} // namespace platform
