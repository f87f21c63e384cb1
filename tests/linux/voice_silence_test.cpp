// The voice cancels our speech once however often the game silences it in a row.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/backends_linux.h"
#include "services.h"
#include "voice_sender.h"

namespace {

size_t count(const std::string& text, const std::string& part, size_t from, size_t to) {
    size_t n = 0;
    for (size_t at = text.find(part, from); at != std::string::npos && at < to; at = text.find(part, at + 1)) n++;
    return n;
}

}  // namespace

TEST(SpeechdVoiceSilence, RepeatedSilenceSendsOneCancelAndTheNextTextStillArrives) {
    const auto others = voicesenders();
    OpenedVoice v;
    ASSERT_TRUE(v.opened);
    const VoiceSender sender(others);
    ASSERT_TRUE(sender.found());
    // Each text is let through before the next, so that none takes the place of one not yet sent:
    // a text until the daemon has queued it, a silence until the sending thread has done with it.
    auto speak = [&](const std::string& text) {
        EXPECT_TRUE(v.voice->speak(text).empty()) << text;
        if (text.empty()) EXPECT_TRUE(sender.settled());
        else EXPECT_TRUE(v.daemon.queued(text)) << text;
    };
    // Each row: the texts in turn; the expected cancels before the first and between first and last.
    struct Case {
        std::vector<std::string> texts;
        size_t before, between;
    };
    const Case cases[] = {
        {{"One first.", "", "", "", "One last."}, 0, 1},  // a new connection has nothing of ours to cancel
        {{"Two first.", "Two middle.", "", "Two last."}, 1, 2},
        {{"Three first.", "Three last."}, 1, 1},
    };
    size_t start = v.daemon.log().size();
    int row = 0;
    for (const Case& c : cases) {
        for (const std::string& text : c.texts) speak(text);
        const std::string log = v.daemon.log();
        const size_t first = log.find("DATA:|" + c.texts.front(), start);
        const size_t last = log.find("DATA:|" + c.texts.back(), start);
        ASSERT_NE(first, std::string::npos);
        EXPECT_EQ(count(log, "DATA:|CANCEL SELF", start, first), c.before) << c.texts.front();
        EXPECT_EQ(count(log, "DATA:|CANCEL SELF", first, last), c.between) << c.texts.front();
        // The next row starts from speech, then silence. Each row's text is its own, or waiting
        // for it to be queued would find the row before's.
        const std::string between = "Between rows " + std::to_string(++row) + ".";
        speak("");
        speak(between);
        start = v.daemon.log().find("DATA:|" + between);
    }
}
