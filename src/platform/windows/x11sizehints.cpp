#include "platform/windows/x11sizehints_p.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(TOVY_HAVE_XCB) && QT_CONFIG(xcb)
#define TOVY_X11_SIZE_HINTS

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace platform::detail {

#ifdef TOVY_X11_SIZE_HINTS

namespace {

// WM_NORMAL_HINTS as the ICCCM lays them out: eighteen 32-bit words, the
// flags first, the width and height increments at 9 and 10.
constexpr uint32_t kHintWords = 18;
constexpr uint32_t kResizeIncrementFlag = 1u << 6;
constexpr size_t kWidthIncrement = 9;
constexpr size_t kHeightIncrement = 10;

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};

} // namespace

void DropResizeIncrement(const QWidget &window)
{
    // Only on the X11 platform: the offscreen one answers as X11 too.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const WId id = window.internalWinId();
    if (!connection || !id)
        return;
    const auto xWindow = static_cast<xcb_window_t>(id);
    // Qt's own hints, kept but for the increment: the place it asks for,
    // the fixed size and the gravity stay Qt's.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, xWindow, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, kHintWords);
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    std::array<uint32_t, kHintWords> hints{};
    if (!reply || reply->format != 32
        || xcb_get_property_value_length(reply.get()) < static_cast<int>(sizeof hints))
        return;
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
    if (!(hints[0] & kResizeIncrementFlag))
        return;
    hints[0] &= ~kResizeIncrementFlag;
    hints[kWidthIncrement] = 0;
    hints[kHeightIncrement] = 0;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xWindow, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, kHintWords, hints.data());
    xcb_flush(connection);
}

#else

void DropResizeIncrement(const QWidget &) {}

#endif

} // namespace platform::detail
