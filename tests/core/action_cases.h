// One row of an action table: a board, an option carried out by the hero in slot 1, the exact
// message it logs and the changes it makes.
#pragma once

#include <functional>
#include <string>

#include "board_builder.h"

struct ActionCase {
    const char* what;
    const char* ability;                     // the hero holds 3 uses of it; "" for none
    std::function<void(Board&)> arrange;     // the hero must be the first person added
    std::function<bool(Game&)> act;          // the family, called directly
    std::string message;                     // what it logs; "" when it logs nothing
    std::function<void(Board&)> expect;      // the changes, besides message, acted and uses
    bool acts = true;                        // the hero's action is used and one use spent
    bool finishes = true;                    // dooption goes on to its finish
};

inline void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.what; }

inline void runcase(const ActionCase& c) {
    Board board;
    c.arrange(board);
    ASSERT_EQ(board.g.selected, 1);
    if (*c.ability) board.ability(1, c.ability);
    const int before = board.logged();

    const bool finish = c.act(board.g);

    if (c.message.empty()) {
        EXPECT_EQ(board.logged(), before) << "logged: " << board.said();
    } else {
        EXPECT_EQ(board.logged(), before + 1);
        EXPECT_EQ(board.said(), logline(c.message));
    }
    EXPECT_EQ(board.g.Mob[1].acted, c.acts ? 1 : 0);
    if (*c.ability) {
        EXPECT_EQ(board.uses(1, c.ability), c.acts ? 2 : 3);
    }
    EXPECT_EQ(finish, c.finishes);
    if (c.expect) c.expect(board);
}

#define ACTION_TABLE(Suite, table)                                                           \
    class Suite : public ::testing::TestWithParam<ActionCase> {};                           \
    TEST_P(Suite, logs_the_message_and_makes_the_changes) { runcase(GetParam()); }          \
    INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::ValuesIn(table),                      \
                             [](const auto& info) { return std::string(info.param.what); })
