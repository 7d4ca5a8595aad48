/*
 * Finds the keyboard layout the X server was configured with: it reads the rules property from the
 * root window and picks the layout and variant out of its null-separated strings. A failure at any
 * step gives an empty result, as does a Qt built without xcb.
 */
#include "platform/X11KeyboardRules.h"

#include "platform/DesktopLayout.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace tavrix::platform {

#if QT_CONFIG(xcb)
namespace {

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The property is five short strings; more is no property the server set.
constexpr std::uint32_t maxRulesNames = 4096;

QByteArray rulesNamesProperty(xcb_connection_t* connection) {
    static const char name[] = "_XKB_RULES_NAMES";
    // The 1 asks only for an atom that exists already; otherwise the reply holds XCB_ATOM_NONE.
    // The length leaves out the closing null.
    const ReplyPointer<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return {};
    // The length is counted in 4-byte units, so 4096 / 4 asks for at most 4096 bytes.
    const ReplyPointer<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, screen->root, atom->atom,
                                                XCB_ATOM_STRING, 0, maxRulesNames / 4),
                               nullptr),
        &std::free);
    // A property that is not set comes back with format 0, so this catches it as well.
    if (!property || property->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
                      xcb_get_property_value_length(property.get()));
}

} // namespace

QString x11KeyboardLayout() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return {};
    return layoutOfRulesNames(rulesNamesProperty(x11->connection()));
}
#else
QString x11KeyboardLayout() {
    return {};
}
#endif

QString layoutOfRulesNames(const QByteArray& names) {
    const QList<QByteArray> parts = names.split('\0');
    // 'evdev', 'pc105', 'us,de', ',nodeadkeys' and an empty string, each ended by a null, split
    // into six parts; layouts are parts[2] and variants parts[3]. Empty input gives too few parts
    // and stops here.
    if (parts.size() < 4)
        return {};
    return firstLayout(QString::fromUtf8(parts[2]), QString::fromUtf8(parts[3]));
}

} // namespace tavrix::platform
