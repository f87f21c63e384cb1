// The screen-reader link: Orca's remote-controller service on the session D-Bus, called directly.
// Of ScreenReader it implements open (the service found on the bus) and say (the text handed to the
// service; an empty text stops what it is saying). Nothing else is asked of a screen reader.
#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/linux_parts.h"
#include "platform/utf8text.h"

namespace {

// Where the service lives: Orca 51 and later, then Orca 49 and 50.
struct Service {
    const char* name;       // bus name, also the interface of the main object
    const char* path;       // main object; the modules are objects below it
    const char* module;     // interface of the module objects
};
constexpr Service services[] = {
    {"org.gnome.Orca1.Service", "/org/gnome/Orca1/Service", "org.gnome.Orca1.Module"},
    {"org.gnome.Orca.Service", "/org/gnome/Orca/Service", "org.gnome.Orca.Module"},
};
// The module that silences speech was renamed in Orca 50.
constexpr const char* speechmodules[] = {"SpeechManager", "SpeechAndVerbosityManager"};

class Reply {
public:
    explicit Reply(DBusMessage* message) : message(message) {}
    ~Reply() {
        if (message) dbus_message_unref(message);
    }
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;
    DBusMessage* message;
};

class Error {
public:
    Error() { dbus_error_init(&error); }
    ~Error() { dbus_error_free(&error); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    bool set() const { return dbus_error_is_set(&error); }
    bool is(const char* name) const { return dbus_error_has_name(&error, name); }
    std::string text() const {
        if (!set()) return "no answer";
        return std::string(error.name) + (error.message ? std::string(": ") + error.message : "");
    }
    DBusError error;
};

class OrcaLink : public ScreenReader {
public:
    explicit OrcaLink(int timeoutms) : timeoutms(timeoutms) {}
    ~OrcaLink() override { disconnect(); }

    bool open() override {
        disconnect();
        dbus_threads_init_default();
        Error error;
        bus = connect(error);
        if (!bus) return false;
        dbus_connection_set_exit_on_disconnect(bus, FALSE);
        for (const Service& candidate : services) {
            Error failure;
            Reply reply(call(candidate.name, candidate.path, candidate.name, "GetVersion", nullptr, failure));
            // A service that answers at all is there, even one without that method.
            const bool answers = reply.message || failure.is(DBUS_ERROR_UNKNOWN_METHOD) ||
                                 failure.is(DBUS_ERROR_UNKNOWN_INTERFACE) || failure.is(DBUS_ERROR_UNKNOWN_OBJECT);
            if (!answers) continue;
            service = &candidate;
            speechmodule = &candidate == &services[0] || major(reply.message) >= 50 ? 0 : 1;
            return true;
        }
        disconnect();
        return false;
    }

    bool say(const std::string& text, std::string& error) override {
        if (!bus || !service) {
            error = "not connected to the screen reader";
            return false;
        }
        if (text.empty()) return interrupt(error);
        const std::string message = validutf8(text);
        const char* argument = message.c_str();
        Error failure;
        Reply reply(call(service->name, service->path, service->name, "PresentMessage",
                         [argument](DBusMessage* m) {
                             return dbus_message_append_args(m, DBUS_TYPE_STRING, &argument, DBUS_TYPE_INVALID);
                         },
                         failure));
        if (!reply.message) {
            error = "the screen reader did not take the text: " + failure.text();
            return false;
        }
        return true;
    }

private:
    int timeoutms;
    DBusConnection* bus = nullptr;
    const Service* service = nullptr;
    int speechmodule = 0;

    // One method call that waits at most `timeoutms`; the reply, or null with `failure` set.
    template <typename Fill>
    DBusMessage* call(const char* name, const char* path, const char* interface, const char* method, Fill fill,
                      Error& failure) {
        DBusMessage* message = dbus_message_new_method_call(name, path, interface, method);
        if (!message) return nullptr;
        // Never start a screen reader just by calling it.
        dbus_message_set_auto_start(message, FALSE);
        bool filled = true;
        if constexpr (!std::is_same_v<Fill, std::nullptr_t>) filled = fill(message);
        DBusMessage* reply =
            filled ? dbus_connection_send_with_reply_and_block(bus, message, timeoutms, &failure.error) : nullptr;
        dbus_message_unref(message);
        // Nothing here dispatches, so whatever else arrives (signals) is dropped, not hoarded.
        while (DBusMessage* other = dbus_connection_pop_message(bus)) dbus_message_unref(other);
        return reply;
    }

    // The empty text silences the screen reader through its speech module.
    bool interrupt(std::string& error) {
        for (int attempt = 0; attempt < 2; attempt++) {
            const std::string path = std::string(service->path) + "/" + speechmodules[speechmodule];
            const char* command = "InterruptSpeech";
            Error failure;
            Reply reply(call(service->name, path.c_str(), service->module, "ExecuteCommand",
                             [command](DBusMessage* m) {
                                 dbus_bool_t notify = FALSE;
                                 return dbus_message_append_args(m, DBUS_TYPE_STRING, &command, DBUS_TYPE_BOOLEAN,
                                                                 &notify, DBUS_TYPE_INVALID);
                             },
                             failure));
            if (reply.message) return true;
            // A module of the other name: that version of Orca; it is kept for the next time.
            if (failure.is(DBUS_ERROR_UNKNOWN_OBJECT) || failure.is(DBUS_ERROR_UNKNOWN_METHOD) ||
                failure.is(DBUS_ERROR_UNKNOWN_INTERFACE)) {
                speechmodule = 1 - speechmodule;
                if (attempt == 0) continue;
            }
            error = "the screen reader did not stop speaking: " + failure.text();
            return false;
        }
        return false;
    }

    // The session bus as the environment names it now: libdbus would remember the first address
    // it saw for the whole process.
    static DBusConnection* connect(Error& error) {
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (!address || !*address) return dbus_bus_get_private(DBUS_BUS_SESSION, &error.error);
        DBusConnection* connection = dbus_connection_open_private(address, &error.error);
        if (!connection) return nullptr;
        if (!dbus_bus_register(connection, &error.error)) {
            dbus_connection_close(connection);
            dbus_connection_unref(connection);
            return nullptr;
        }
        return connection;
    }

    // The major version from GetVersion's answer ("50.1 ..."); 0 when there is none.
    static int major(DBusMessage* reply) {
        const char* version = nullptr;
        if (!reply || !dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &version, DBUS_TYPE_INVALID))
            return 0;
        return std::atoi(version);
    }

    void disconnect() {
        service = nullptr;
        if (!bus) return;
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
    }
};

}  // namespace

std::unique_ptr<ScreenReader> makescreenreaderlink(int timeoutms) { return std::make_unique<OrcaLink>(timeoutms); }
