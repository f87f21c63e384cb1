// The screen-reader link on a private D-Bus session bus, against our stand-in for Orca's service.
#include <chrono>
#include <memory>
#include <string>

#include "app/backends_linux.h"
#include "services.h"

namespace {

constexpr int timeoutms = 250;

}  // namespace

TEST(OrcaLink, EachOrcaVersionGetsTheTextAndTheSilenceOfItsOwnNames) {
    const struct {
        const char* name;
        const char* version;
        const char* speechmodule;
    } versions[] = {
        {"org.gnome.Orca1.Service", "51.0", "SpeechManager"},
        {"org.gnome.Orca.Service", "50.2", "SpeechManager"},
        {"org.gnome.Orca.Service", "49.1", "SpeechAndVerbosityManager"},
    };
    // The second and third rows share a bus name and differ in version, so the name alone does not
    // settle which speech module to address.
    for (const auto& v : versions) {
        SCOPED_TRACE(std::string(v.name) + " " + v.version);
        SessionBus bus;
        ASSERT_TRUE(bus.ready);
        ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address());
        OrcaStandin orca(bus, v.name, v.version);
        ASSERT_TRUE(orca.ready) << orca.log();
        auto link = makescreenreaderlink(timeoutms);
        ASSERT_TRUE(link->open());
        std::string error;
        EXPECT_TRUE(link->say("Punk 1 is at B3.", error)) << error;
        EXPECT_TRUE(orca.got("PresentMessage Punk 1 is at B3."));
        // An empty text is a request for silence: it must arrive as InterruptSpeech on this
        // version's module.
        EXPECT_TRUE(link->say("", error)) << error;
        EXPECT_TRUE(orca.got(std::string("ExecuteCommand ") + v.speechmodule + " InterruptSpeech silent")) << orca.log();
        // Both got calls have waited for their lines by now, so the log already covers the two
        // requests.
        EXPECT_EQ(orca.log().find("unknown"), std::string::npos) << orca.log();
    }
}

TEST(OrcaLink, TheGameSpeaksThroughChannelThree) {
    SessionBus bus;
    ASSERT_TRUE(bus.ready);
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address());
    OrcaStandin orca(bus, "org.gnome.Orca1.Service", "51.0");
    ASSERT_TRUE(orca.ready);
    LinkGame link(timeoutms);
    ASSERT_EQ(link.game->jawsstate, 1);
    // Mode 3 sends sayit to the screen reader; a failed call would leave a line in the game's log,
    // which must stay empty.
    link.game->speechmode = 3;
    link.game->sayit("Batman kicks Punk 1.");
    EXPECT_TRUE(orca.got("PresentMessage Batman kicks Punk 1."));
    EXPECT_TRUE(link.logged().empty());
}

TEST(OrcaLink, TextThatIsNotUtf8StillArrives) {
    SessionBus bus;
    ASSERT_TRUE(bus.ready);
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address());
    OrcaStandin orca(bus, "org.gnome.Orca1.Service", "51.0");
    ASSERT_TRUE(orca.ready);
    auto link = makescreenreaderlink(timeoutms);
    ASSERT_TRUE(link->open());
    std::string error;
    // The lone E9 byte is not valid UTF-8, which D-Bus strings must be, so it arrives as the
    // replacement character EF BF BD; the valid pair C3 A9 passes unchanged.
    EXPECT_TRUE(link->say("Ren\xE9 and Jos\xC3\xA9 arrive.", error)) << error;
    EXPECT_TRUE(orca.got("PresentMessage Ren\xEF\xBF\xBD and Jos\xC3\xA9 arrive."));
}

TEST(OrcaLink, NoScreenReaderMeansNoLink) {
    TempFolder nowhere;
    const struct {
        const char* why;
        bool withbus;
    } cases[] = {{"a bus without the service", true}, {"no bus at all", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::optional<SessionBus> bus;
        if (c.withbus) bus.emplace();
        // Without a bus the variable still gets a value, a socket path in an empty folder, so the
        // link cannot fall back on the bus of the desktop running the tests.
        ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus ? bus->address() : "unix:path=" + nowhere.path + "/bus");
        const auto start = std::chrono::steady_clock::now();
        LinkGame link(timeoutms);
        EXPECT_LT(secondssince(start), 1.0);
        EXPECT_EQ(link.game->jawsstate, 0);
        std::string error;
        // A link that never opened must still take a call, returning false with a reason.
        EXPECT_FALSE(link.link->say("Anyone?", error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(OrcaLink, AScreenReaderHungAtStartUpIsNoLink) {
    SessionBus bus;
    ASSERT_TRUE(bus.ready);
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address());
    OrcaStandin orca(bus, "org.gnome.Orca1.Service", "51.0", true);
    ASSERT_TRUE(orca.ready);
    const auto start = std::chrono::steady_clock::now();
    LinkGame link(timeoutms);
    // Two time-outs and half a second to spare: 2 * 250 / 1000 + 0.5 = 1 second.
    EXPECT_LT(secondssince(start), 2.0 * timeoutms / 1000 + 0.5);
    EXPECT_EQ(link.game->jawsstate, 0);
}

TEST(OrcaLink, AScreenReaderThatHangsLaterCostsEachTextNoMoreThanTheTimeout) {
    SessionBus bus;
    ASSERT_TRUE(bus.ready);
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address());
    OrcaStandin orca(bus, "org.gnome.Orca.Service", "50.0");
    ASSERT_TRUE(orca.ready);
    LinkGame link(timeoutms);
    ASSERT_EQ(link.game->jawsstate, 1);
    link.game->speechmode = 3;
    orca.service->signal(SIGSTOP);
    for (const char* text : {"Hello?", ""}) {
        const auto start = std::chrono::steady_clock::now();
        link.game->sayit(text);
        // With 250 milliseconds the limit is 0.75 seconds for each text, the empty one included.
        EXPECT_LT(secondssince(start), timeoutms / 1000.0 * 2 + 0.25) << text;
    }
    const std::vector<std::string> lines = link.logged();
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("error in sayit: ", 0), 0u) << line;
}
