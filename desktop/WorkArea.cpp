#include "WorkArea.h"

#include "Platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The longest the start waits for the window manager to tell the frame.
constexpr int FrameAnswerMs = 50;

// Qt's screen and window geometry is logical, each coordinate rounded from
// the device pixels on its own: at a ratio of 1.5 or 1.75 no logical
// geometry puts a frame of one device pixel at the area's edge. So on X11
// the area, the frame and the window are taken and given in device pixels.
class X11 {
public:
    explicit X11(xcb_connection_t* connection) : c(connection)
    {
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    }

    // The 32-bit values of a property, or none when it is not set.
    std::vector<uint32_t> Cardinals(xcb_window_t window, const char* name) const
    {
        std::vector<uint32_t> values;
        const xcb_atom_t atom = Atom(name);
        if (atom == XCB_ATOM_NONE)
            return values;
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
        if (!reply)
            return values;
        if (reply->format == 32) {
            const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        return values;
    }

    xcb_atom_t Atom(const char* name) const
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }

    bool WindowManagerRuns() const { return !Cardinals(root->root, "_NET_SUPPORTING_WM_CHECK").empty(); }

    // The window manager's work area (of the current desktop), or the whole screen.
    QRect WorkArea() const
    {
        const std::vector<uint32_t> areas = Cardinals(root->root, "_NET_WORKAREA");
        const std::vector<uint32_t> current = Cardinals(root->root, "_NET_CURRENT_DESKTOP");
        const size_t desktop = current.empty() ? 0 : current[0];
        const QRect screen(0, 0, root->width_in_pixels, root->height_in_pixels);
        if (areas.size() < 4 * (desktop + 1))
            return screen;
        const uint32_t* a = &areas[4 * desktop];
        return QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3])) & screen;
    }

    // Left, right, top and bottom of the frame, once the window manager has
    // framed the window or answered a request for it.
    std::optional<QMargins> Frame(xcb_window_t window) const
    {
        const std::vector<uint32_t> e = Cardinals(window, "_NET_FRAME_EXTENTS");
        if (e.size() != 4)
            return std::nullopt;
        return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
    }

    // The frame the window manager gives a plain window, asked through
    // _NET_REQUEST_FRAME_EXTENTS for a window of its own that is never
    // shown: the main window, sized with it before it shows, shows at its
    // final size and is painted once. No frame if no answer comes soon.
    QMargins ExpectedFrame() const
    {
        const std::vector<uint32_t> supported = Cardinals(root->root, "_NET_SUPPORTED");
        const xcb_atom_t request = Atom("_NET_REQUEST_FRAME_EXTENTS");
        if (request == XCB_ATOM_NONE || std::find(supported.begin(), supported.end(), request) == supported.end())
            return {};
        const xcb_window_t probe = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          root->root_visual, 0, nullptr);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = probe;
        message.type = request;
        xcb_send_event(c, 0, root->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(c);
        // Each look is a round trip; a window manager at work answers
        // within about one.
        std::optional<QMargins> frame;
        for (int waited = 0; !frame && waited < FrameAnswerMs; ++waited) {
            frame = Frame(probe);
            if (!frame)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        xcb_destroy_window(c, probe);
        xcb_flush(c);
        return frame.value_or(QMargins());
    }

    // Workaround: Qt asks the window manager for sizes in steps of one
    // logical pixel, rounded to device pixels (QPlatformWindow::
    // windowSizeIncrement, Qt 6.4): two at a ratio of 1.5, 1.75 or 2, so a
    // client area of an odd height is cut by one. No release is known to
    // leave the step unset, so nothing is gated: the game takes any size,
    // and Qt's other hints stay.
    void AnySize(xcb_window_t window) const
    {
        std::vector<uint32_t> hints = Cardinals(window, "WM_NORMAL_HINTS");
        constexpr uint32_t ResizeIncrement = 1 << 6, BaseSize = 1 << 8;
        if (hints.size() < 18 || !(hints[0] & ResizeIncrement))
            return;
        hints[0] &= ~(ResizeIncrement | BaseSize);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                            uint32_t(hints.size()), hints.data());
    }

    // The frame's outer corner at area's, the client area what is left of it.
    void Place(xcb_window_t window, const QRect& area, const QMargins& frame) const
    {
        const QRect client = area - frame;
        AnySize(window);
        if (WindowManagerRuns()) {
            // _NET_MOVERESIZE_WINDOW: north-west gravity (1), x, y, width and
            // height given (bits 8 to 11), from an application (1 << 12).
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = Atom("_NET_MOVERESIZE_WINDOW");
            message.data.data32[0] = 1 | (0xF << 8) | (1 << 12);
            message.data.data32[1] = uint32_t(area.x());
            message.data.data32[2] = uint32_t(area.y());
            message.data.data32[3] = uint32_t(client.width());
            message.data.data32[4] = uint32_t(client.height());
            xcb_send_event(c, 0, root->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&message));
        } else {
            const uint32_t values[] = {uint32_t(client.x()), uint32_t(client.y()), uint32_t(client.width()),
                                       uint32_t(client.height())};
            xcb_configure_window(c, window,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                     XCB_CONFIG_WINDOW_HEIGHT,
                                 values);
        }
        xcb_flush(c);
    }

private:
    xcb_connection_t* c;
    xcb_screen_t* root;
};

std::optional<X11> X11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    return X11(x11->connection());
}

}  // namespace

void FillWorkArea(QWidget& window)
{
    if (OnWayland()) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        return;
    }
    // One screen only: with several, the root window spans them all and
    // Qt's logical area of the primary one is the better guide.
    const std::optional<X11> x11 =
        OnX11() && window.isWindow() && QGuiApplication::screens().size() == 1 ? X11Connection() : std::nullopt;
    // Once shown, in device pixels.
    if (x11 && window.windowHandle() && window.windowHandle()->isVisible()) {
        const xcb_window_t id = xcb_window_t(window.winId());
        x11->Place(id, x11->WorkArea(), x11->Frame(id).value_or(QMargins()));
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before it is shown, through Qt, with the frame the window manager
    // says it will give. Without an answer the client area takes the whole
    // area until the window is framed.
    QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (x11) {
        const QMargins expected = x11->ExpectedFrame();
        const qreal ratio = window.devicePixelRatioF();
        frame = QSize(qRound((expected.left() + expected.right()) / ratio),
                      qRound((expected.top() + expected.bottom()) / ratio));
    }
    const QRect area = screen->availableGeometry();
    window.move(area.topLeft());
    window.resize(area.size() - frame);
}
