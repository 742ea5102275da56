/*
 * Shows a notification by calling Notify on the session bus and blocking for the answer. The
 * request, the reply and the connection sit in owners that release them in reverse order. A
 * failure to connect or to get an answer lands in the same DBusError, which is logged at the end.
 */
#include "platform/notifications/desktop_notification.h"

#include "engine/log.h"

#include <dbus/dbus.h>

#include <memory>

namespace tw {
namespace {

constexpr const char* server_name = "org.freedesktop.Notifications";
constexpr const char* server_path = "/org/freedesktop/Notifications";
constexpr int patience_in_milliseconds = 2000;
constexpr dbus_uint32_t replaces_none = 0;
constexpr dbus_int32_t usual_lifetime = -1;

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

// A private connection has to be closed before its last reference is dropped; the library does not
// do that by itself.
void close_connection(DBusConnection* connection) {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

/// The library ends the process when it is given a text that is not UTF-8.
void add_text(DBusMessageIter& arguments, const std::string& text) {
    const char* letters = dbus_validate_utf8(text.c_str(), nullptr) != 0 ? text.c_str() : "";
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &letters);
}

// Even an empty array carries the type of its elements, without which the message would not match
// the signature of Notify.
void add_empty_list(DBusMessageIter& arguments, const char* signature) {
    DBusMessageIter list;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, signature, &list);
    dbus_message_iter_close_container(&arguments, &list);
}

// Notify takes its arguments by position, so the order of these calls must stay. The title serves
// twice, as the application's name and as the summary.
Message request_for(const Notification& notification, const std::filesystem::path& icon) {
    Message request{dbus_message_new_method_call(server_name, server_path, server_name, "Notify"), dbus_message_unref};
    DBusMessageIter arguments;
    dbus_message_iter_init_append(request.get(), &arguments);
    add_text(arguments, notification._title);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces_none);
    add_text(arguments, icon.string());
    add_text(arguments, notification._title);
    add_text(arguments, notification._text);
    // Neither actions nor hints.
    add_empty_list(arguments, "s");
    add_empty_list(arguments, "{sv}");
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &usual_lifetime);
    return request;
}

} // namespace

void show_desktop_notification(const Notification& notification, const std::filesystem::path& icon) {
    DBusError error;
    dbus_error_init(&error);
    // Private, because a connection from the shared dbus_bus_get must not be closed by its users.
    const std::unique_ptr<DBusConnection, decltype(&close_connection)> bus{
        dbus_bus_get_private(DBUS_BUS_SESSION, &error), close_connection};
    if (bus) {
        // By default the library exits the process when a bus connection is lost.
        dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
        const Message request = request_for(notification, icon);
        const Message reply{
            dbus_connection_send_with_reply_and_block(bus.get(), request.get(), patience_in_milliseconds, &error),
            dbus_message_unref};
    }
    if (dbus_error_is_set(&error) != 0) {
        log::warning("A reminder could not be shown: {}", error.message);
        dbus_error_free(&error);
    }
}

} // namespace tw
