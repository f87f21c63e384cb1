// The table of hero actions: what it offers is what it carries out, and an action needs no Game.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board_people.h"
#include "rules/action_table.h"

namespace {

// What the rules told, line by line.
struct Told : Narrator {
    // Log lines are kept bare while speech and cues get a prefix, so comparing a line with plain
    // text also proves that it came through `log`.
    std::vector<std::string> lines;
    void log(const std::string& line) override { lines.push_back(line); }
    void say(const std::string& text) override { lines.push_back("say " + text); }
    void cue(const std::string& name, int) override { lines.push_back("cue " + name); }
    void hold(double) override {}
};


// A hero at B2 on a 5 x 5 board, with opponents on its tile, beside it, two and three steps off and
// at the edge, and a chair and a table on its tile.
std::unique_ptr<BoardState> crowded(bool abilities) {
    auto board = std::make_unique<BoardState>();
    board->maxa = board->maxb = 5;
    // People take slots in the order they are placed, from 1: Ann is 1, Bob 2 and Tony 3, so
    // reordering these lines would break the slot numbers used below.
    placeonboard(*board, "Ann", 1, 0, 2, 2);
    placeonboard(*board, "Bob", 1, 0, 4, 4);
    placeonboard(*board, "Tony", 2, 0, 2, 2);
    placeonboard(*board, "Moe", 2, 0, 2, 3);
    placeonboard(*board, "Vicky", 2, 0, 4, 2);
    placeonboard(*board, "Rex", 2, 0, 5, 2);
    // Slot 3 is Tony, who shares Ann's tile.
    board->Mob[1].target = 3;
    board->Mob[1].action = "[Fight]";
    board->newitem("Chair", 2, 2, 2);
    board->newitem("Table", 2, 2, 3);
    if (abilities)
        for (const HeroAction& row : heroactions())
            if (!row.ability.empty()) board->give(1, std::string(row.ability), 3);
    return board;
}

// Options are listed without a direction, so for a direction row the text is tried again with one
// added; North stands for all four.
bool carriedout(const std::string& option) {
    for (const HeroAction& row : heroactions()) {
        if (matches(row, option)) return true;
        if (row.match == Match::direction && matches(row, option + " North")) return true;
    }
    return false;
}

}  // namespace

TEST(HeroActions, every_offered_option_is_carried_out_by_a_row) {
    const auto board = crowded(true);
    const std::vector<std::string> options = heroptions(*board, 1);
    // Without this floor an empty list would pass, since the loop below would check nothing.
    ASSERT_GT(options.size(), 20u);
    for (const std::string& option : options) EXPECT_TRUE(carriedout(option)) << option;
}

TEST(HeroActions, without_abilities_only_the_rows_of_no_ability_are_offered) {
    const auto board = crowded(false);
    // The vectors are compared whole, so the order of the options counts too.
    const std::vector<std::string> expected = {"Move", "Target Tony", "Don't target anyone", "Flip table"};
    EXPECT_EQ(heroptions(*board, 1), expected);
}

TEST(HeroActions, each_option_word_has_one_row) {
    std::set<std::string_view> words;
    // `insert` gives false in `second` when the word is already in the set, so a repeated word
    // fails and is named.
    for (const HeroAction& row : heroactions()) EXPECT_TRUE(words.insert(row.word).second) << row.word;
}

TEST(HeroActions, an_action_spends_its_row_ability_and_tells_through_the_narrator) {
    const auto board = crowded(true);
    Told told;
    // Only a board and a narrator are passed, with the hero's slot; no Game is built.
    EXPECT_TRUE(perform(*board, told, 1, "Bolas Vicky"));
    EXPECT_EQ(board->Mob[1].acted, 1);
    // Stays 0 if Ann has no Bolas, which fails the check below; 3 given less 1 spent leaves 2.
    int uses = 0;
    for (int j = 1; j <= board->Mob[1].abilitycount; j++)
        if (board->Mob[1].abilityname[j] == "Bolas") uses = board->Mob[1].abilityuses[j];
    EXPECT_EQ(uses, 2);
    // Stops the test before `lines[0]` is read from an empty list.
    ASSERT_EQ(told.lines.size(), 1u);
    EXPECT_EQ(told.lines[0], "Ann flings a bolas at Vicky, binding and tying around him and making it hard for him to fight.  ");
}

TEST(HeroActions, an_option_as_listed_is_found_by_the_row_that_offers_it) {
    struct Case {
        const char* option;
        const char* word;  // nullptr: no row
        const char* ability;
    };
    // "Netting" starts with "Net" yet must find no row, and "Move North" finds none because a
    // listed option carries no direction.
    const Case cases[] = {
        {"Move", "Move", ""},
        {"Throw chair", "Throw", "Throw"},
        {"Throw table", "Throw", "Throw"},
        {"Throw Tony", "Throw", "Throw"},
        {"Net Tony", "Net", "Net"},
        {"Smoke bombs", "Smoke bombs", "Smoke bombs"},
        {"Target Tony", "Target", ""},
        {"Flip table", "Flip table", ""},
        {"Move North", nullptr, ""},
        {"Netting", nullptr, ""},
    };
    for (const Case& c : cases) {
        const HeroAction* row = offeredby(c.option);
        // Handled first, because a null `word` must not be compared as text below.
        if (c.word == nullptr) {
            EXPECT_EQ(row, nullptr) << c.option;
            continue;
        }
        // An assertion rather than an expectation: it leaves the test before a null row is
        // dereferenced.
        ASSERT_NE(row, nullptr) << c.option;
        EXPECT_EQ(row->word, c.word) << c.option;
        EXPECT_EQ(row->ability, c.ability) << c.option;
    }
}
