// The page follows the speech channel through the progress files it keeps: the channel decides
// whether the voice or the player's screen reader reads the boxes, and where the title goes.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/page_bridge.h"

namespace {

TEST(PageState, TheChannelIsTheProgressFilesFirstNumberRoundedDown) {
    const struct {
        const char* content;
        int channel;
    } cases[] = {
        {" 1 \r\n 2 \r\n 0 \r\n", 1},
        {" 3 \r\n 10 \r\n 1 \r\n", 3},
        {"2.7\r\n2\r\n0\r\n", 2},
        {" 0 \r\n", 0},
        {"", 5},          // no file: the channel stays
        {"tab\r\n", 5},   // no number: the channel stays
        {"\r\n 1 \r\n", 5},
        {"nan\r\n", 5},
    };
    for (const auto& c : cases) {
        PageState state;
        state.channel = 5;
        state.readprogress(c.content);
        EXPECT_EQ(state.channel, c.channel) << c.content;
    }
}

}  // namespace
