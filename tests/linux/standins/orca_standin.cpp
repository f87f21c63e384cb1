// A stand-in for the Orca screen reader's D-Bus service, for the tests: it logs every call it gets.
// Usage: orca_standin BUSNAME VERSION LOGFILE [hang]
// With "hang" it takes the name and then never answers, like a screen reader that has hung.
#include <dbus/dbus.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Owns a name on the session bus and answers a small set of method calls in one loop, writing what
// it is asked to a log. main derives the object paths and the module interface from the name,
// matches each call by path, interface and member, and replies through answer or refuse. The log
// must be open before the first note. "ready" is written only once the name is owned, so whoever
// reads the log can wait for that line before calling.
std::FILE* logfile = nullptr;

// Flushed line by line, so that another process can read it at once and nothing is lost when a
// signal ends the program.
void note(const std::string& line) {
    std::fprintf(logfile, "%s\n", line.c_str());
    std::fflush(logfile);
}

// value points to the argument, as libdbus wants it: for a string, the address of the char
// pointer. Sending only queues the reply, and the queue keeps its own reference, so ours is
// dropped here.
void answer(DBusConnection* bus, DBusMessage* call, int type, const void* value) {
    DBusMessage* reply = dbus_message_new_method_return(call);
    dbus_message_append_args(reply, type, value, DBUS_TYPE_INVALID);
    dbus_connection_send(bus, reply, nullptr);
    dbus_message_unref(reply);
}

void refuse(DBusConnection* bus, DBusMessage* call, const char* error) {
    DBusMessage* reply = dbus_message_new_error(call, error, "the stand-in has no such thing");
    dbus_connection_send(bus, reply, nullptr);
    dbus_message_unref(reply);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string name = argv[1], version = argv[2];
    const bool hang = argc > 4 && std::string(argv[4]) == "hang";
    logfile = std::fopen(argv[3], "a");
    if (!logfile) return 2;

    // "org.gnome.Orca1.Service" lives at "/org/gnome/Orca1/Service"; its modules answer on
    // "org.gnome.Orca1.Module" at objects below that path.
    std::string path = "/" + name;
    for (char& c : path)
        if (c == '.') c = '/';
    const std::string module = name.substr(0, name.rfind('.')) + ".Module";
    // Orca 50 and later call the speech module SpeechManager.
    const std::string speech = path + (std::stoi(version) >= 50 ? "/SpeechManager" : "/SpeechAndVerbosityManager");

    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) return 1;
    // Without queueing, a name that is already taken fails at once with exit code 1, and "ready"
    // is never logged.
    if (dbus_bus_request_name(bus, name.c_str(), DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
        DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
        return 1;
    note("ready");
    // The name stays owned, so callers find the service but get no reply. pause returns after a
    // handled signal, hence the loop.
    if (hang)
        for (;;) pause();

    // Blocks without a time limit. One read can bring several messages, so the inner loop empties
    // the queue before waiting again.
    while (dbus_connection_read_write(bus, -1)) {
        while (DBusMessage* call = dbus_connection_pop_message(bus)) {
            if (dbus_message_get_type(call) != DBUS_MESSAGE_TYPE_METHOD_CALL) {
                dbus_message_unref(call);
                continue;
            }
            // Either getter may return null, which std::string must not be built from.
            const std::string at = dbus_message_get_path(call) ? dbus_message_get_path(call) : "";
            const std::string member = dbus_message_get_member(call) ? dbus_message_get_member(call) : "";
            // D-Bus reads a boolean as 32 bits through the pointer, so a C++ bool would be too
            // small.
            const dbus_bool_t yes = TRUE;
            if (at == path && dbus_message_is_method_call(call, name.c_str(), "GetVersion")) {
                const char* text = version.c_str();
                answer(bus, call, DBUS_TYPE_STRING, &text);
            } else if (at == path && dbus_message_is_method_call(call, name.c_str(), "PresentMessage")) {
                const char* text = nullptr;
                // The text belongs to the message, so it must be used before the unref below.
                if (dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID)) {
                    note("PresentMessage " + std::string(text));
                    answer(bus, call, DBUS_TYPE_BOOLEAN, &yes);
                } else {
                    refuse(bus, call, DBUS_ERROR_INVALID_ARGS);
                }
            } else if (at == speech && dbus_message_is_method_call(call, module.c_str(), "ExecuteCommand")) {
                const char* command = nullptr;
                dbus_bool_t notify = FALSE;
                if (dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &command, DBUS_TYPE_BOOLEAN, &notify,
                                          DBUS_TYPE_INVALID)) {
                    // Logs the module without its path, as in "ExecuteCommand SpeechManager", then
                    // the command and the notify flag.
                    note("ExecuteCommand " + at.substr(path.size() + 1) + " " + command +
                         (notify ? " notify" : " silent"));
                    answer(bus, call, DBUS_TYPE_BOOLEAN, &yes);
                } else {
                    refuse(bus, call, DBUS_ERROR_INVALID_ARGS);
                }
            } else {
                note("unknown " + at + " " + member);
                // The error tells a wrong member from a wrong path: with version 49, a call to
                // SpeechManager gets the unknown object error.
                refuse(bus, call, at == path || at == speech ? DBUS_ERROR_UNKNOWN_METHOD : DBUS_ERROR_UNKNOWN_OBJECT);
            }
            dbus_message_unref(call);
        }
    }
    return 0;
}
