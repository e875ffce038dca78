/*
 * Sends a window the WM_PROTOCOLS client message carrying WM_DELETE_WINDOW over an X connection of
 * its own, as a window manager does on a click of the close button.
 */
#include "tests/desktop/close_request.h"

#include "tests/desktop/x_connection.h"

namespace ardvane::testing {

bool RequestClose(const std::string& display, const std::string& window) {
    const XConnection connection(display);
    if (!connection.IsOpen()) {
        return false;
    }
    // std::stoul parses the id as decimal and throws on text that is not a number.
    const auto windowId = static_cast<xcb_window_t>(std::stoul(window));
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId;
    message.type = connection.Atom("WM_PROTOCOLS");
    message.data.data32[0] = connection.Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask and no propagation, X delivers the event to the client that created
    // the window.
    xcb_send_event(connection.Get(), 0, windowId, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests, and the connection closes on return. Without the flush, the message
    // might never leave.
    return xcb_flush(connection.Get()) > 0;
}

}  // namespace ardvane::testing
