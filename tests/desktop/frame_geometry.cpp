/*
 * Finds a window's rectangle on the screen. The size comes from a geometry request, and the
 * position from translating the window's origin into root-window coordinates. The rectangle is
 * then widened by _NET_FRAME_EXTENTS when a window manager has set them.
 */
#include "tests/desktop/frame_geometry.h"

#include <cstdlib>
#include <memory>

#include "tests/desktop/x_connection.h"

namespace ardvane::testing {

std::optional<WindowGeometry> FrameGeometry(const std::string& display, const std::string& window) {
    const XConnection connection(display);
    if (!connection.IsOpen()) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(std::stoul(window));
    xcb_connection_t* x = connection.Get();
    // xcb allocates each reply with malloc. The unique_ptr frees it on every return, including the
    // early ones.
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> size(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr), &std::free);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(
            x, xcb_translate_coordinates(x, id, connection.Root(), 0, 0), nullptr),
        &std::free);
    // A null reply means the request failed, for instance because no window has that id.
    if (!size || !place) {
        return std::nullopt;
    }
    // dst_x and dst_y are the client area's top-left corner on the root window.
    WindowGeometry frame{place->dst_x, place->dst_y, size->width, size->height};
    const auto extents = connection.NumbersOf(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    // Example: a client area at (100,50), 640x480, with extents 2,2,20,2 becomes (98,30), 644x502.
    // Anything other than four numbers leaves the client area as it is.
    if (extents.size() == 4) {  // left, right, top, bottom
        const int left = static_cast<int>(extents[0]);
        const int top = static_cast<int>(extents[2]);
        frame = {frame.x - left, frame.y - top, frame.width + left + static_cast<int>(extents[1]),
                 frame.height + top + static_cast<int>(extents[3])};
    }
    return frame;
}

}  // namespace ardvane::testing
