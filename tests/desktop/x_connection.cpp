/*
 * Wraps an xcb connection for reading the root window and 32-bit window properties. NumbersOf
 * interns the property name through Atom and asks for at most 64 values. It returns them only when
 * the reply's type matches the requested type and its format is 32 bits. Every reply is released
 * with std::free through ReplyOf.
 */
#include "tests/desktop/x_connection.h"

#include <cstdlib>
#include <cstring>

namespace ardvane::testing {
namespace {

// xcb replies are malloc'd, so they are released with std::free.
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

}  // namespace

XConnection::XConnection(const std::string& display)
    : connection_(xcb_connect(display.c_str(), nullptr), &xcb_disconnect) {}

bool XConnection::IsOpen() const {
    return xcb_connection_has_error(connection_.get()) == 0;
}

xcb_window_t XConnection::Root() const {
    // Takes the root window of the first screen the setup lists.
    return xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
}

xcb_atom_t XConnection::Atom(const char* name) const {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(Get(), 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    ReplyOf<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(Get(), cookie, nullptr),
                                           &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::vector<std::uint32_t> XConnection::NumbersOf(xcb_window_t window, const char* property,
                                                  xcb_atom_t type) const {
    // The length is counted in 32-bit units, so this asks for up to 64 numbers.
    constexpr std::uint32_t kMostNumbers = 64;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(Get(), 0, window, Atom(property), type, 0, kMostNumbers);
    ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(Get(), cookie, nullptr),
                                            &std::free);
    // A missing property comes back with type None, so it fails the type check and gives an empty
    // list.
    if (!reply || reply->type != type || reply->format != 32) {
        return {};
    }
    const auto* numbers = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is divided by 4 to count 32-bit numbers: 8 bytes give two numbers.
    return {numbers, numbers + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace ardvane::testing
