// The keys that find the way on the board by ear: F and Shift+F, G, W, D and U, the board's size in T,
// and the sound level said by F7 and F8.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "board_builder.h"
#include "menus_helpers.h"
#include "rules/targeting.h"

namespace {

// A board in cursor mode, its cursor on the hero's tile, nothing recorded yet.
void cursormode(Board& board) {
    board.g.menu = 0;
    board.g.lookmode = 1;
    board.g.cursora = board.g.Mob[board.g.selected].a;
    board.g.cursorb = board.g.Mob[board.g.selected].b;
    board.harness.recorder.clear();
}

// Hero mode on the selected hero's options, the entry `position` chosen (1 the first).
void heromode(Board& board, int position) {
    board.g.menu = 3;
    board.g.lookmode = 0;
    // The list is built from the state at this moment, so abilities, statuses and the people on
    // the board must be set before heromode is called.
    board.g.listoptions(0);
    board.g.menupos = position;
    board.harness.recorder.clear();
}

// Clearing first means that the result holds only what these keys said; several keys give one list
// in the order of the presses, without a mark between them.
std::vector<std::string> keysaid(Board& board, std::initializer_list<const char*> keys) {
    board.harness.recorder.clear();
    press(board.harness, keys);
    return board.harness.lines("say");
}

}  // namespace

// The enemies' own rule prefers an enemy two tiles away on both axes (2.83) to one three tiles away
// in a straight line; F takes them in that order, though the nearer in steps is the later slot.
TEST(Finding, f_takes_the_enemies_by_the_straight_line_distance_the_enemies_themselves_use) {
    // The straight line to Tony is the square root of 2 * 2 + 2 * 2, about 2.83, and to Carl it is
    // 3. Carl is added first, so going by slot would name him first.
    Board board(7, 7);
    board.hero("Kara", 3, 3);
    const int carl = board.enemy("Punk Carl", 3, 6);    // 3 away
    const int tony = board.enemy("Mobster Tony", 5, 5);  // 2.83 away
    // The enemies' rule on the same distances: an enemy on Kara's tile with heroes where the two stand.
    {
        // The same tiles with the sides swapped, as pickatarget chooses a hero for an enemy; the
        // hero on 5, 5 being picked confirms the order F must follow.
        Board mirror(7, 7);
        mirror.hero("Three", 3, 6);
        const int near = mirror.hero("Diagonal", 5, 5);
        const int enemy = mirror.enemy("Looker", 3, 3);
        pickatarget(mirror.g, mirror.g.random, enemy);
        EXPECT_EQ(mirror.g.Mob[enemy].target, near);
    }
    cursormode(board);
    EXPECT_EQ(keysaid(board, {"F"}), std::vector<std::string>{"Mobster Tony, 2 east and 2 south, health 16 of 16."});
    EXPECT_EQ(std::make_pair(board.g.cursora, board.g.cursorb), std::make_pair(5, 5));
    // The slot found is noted along with the cursor's move to it. A further F gives the next enemy
    // outwards and starts over after the farthest.
    EXPECT_EQ(board.g.foundenemy, tony);
    EXPECT_EQ(keysaid(board, {"F"}), std::vector<std::string>{"Punk Carl, 3 south, health 16 of 16."});
    EXPECT_EQ(board.g.foundenemy, carl);
    // Round again to the nearest; Shift+F goes back the other way.
    EXPECT_EQ(keysaid(board, {"F", "Shift+F"}),
              (std::vector<std::string>{"Mobster Tony, 2 east and 2 south, health 16 of 16.",
                                        "Punk Carl, 3 south, health 16 of 16."}));
    EXPECT_EQ(std::make_pair(board.g.cursora, board.g.cursorb), std::make_pair(3, 6));
}

TEST(Finding, f_says_each_enemy_from_the_hero_with_health_and_states_and_leaves_out_the_absent) {
    Board board(6, 6);
    board.hero("Kara", 3, 3);
    struct Case {
        const char* name;
        int a, b;
        double health;
        const char* status;
        const char* said;  // empty: not found
    };
    const std::vector<Case> cases = {
        {"Punk Carlos", 1, 2, 5, "[Dazed]", "Punk Carlos, 2 west and 1 north, health 5 of 16, is dazed."},
        {"Biker Ann", 3, 3, 16, "[Pinned][Dazed][Netted]",
         "Biker Ann, here, health 16 of 16, is pinned, is dazed, is netted."},
        {"Thug Bo", 4, 3, 2.5, "", "Thug Bo, 1 east, health 2.5 of 16."},
        {"Down Dan", 3, 4, 0, "", ""},  // knocked out, or still to arrive
    };
    for (const Case& c : cases) {
        const int s = board.enemy(c.name, c.a, c.b);
        // Only the current health is changed; the maximum stays at 16, which is why the sentences
        // say "5 of 16" and "2.5 of 16".
        board.g.Mob[s].health = c.health;
        board.g.Mob[s].status = c.status;
    }
    cursormode(board);
    // Nearest first: here, 1 east, then 2.24 away.
    const auto said = keysaid(board, {"F", "F", "F", "F"});
    // The fourth press comes round to the nearest again. Down Dan stands 1 away like Thug Bo, so
    // he would be among the first answers if health 0 did not leave him out.
    EXPECT_EQ(said, (std::vector<std::string>{cases[1].said, cases[2].said, cases[0].said, cases[1].said}));
}

TEST(Finding, the_new_board_keys_answer_without_enemies_guns_or_a_mission) {
    struct Case {
        const char* key;
        const char* board;    // on a board with a lone hero and no option chosen
        const char* outside;  // in the Main menu
    };
    const std::vector<Case> cases = {
        {"F", "No enemies on the board.", "No mission is under way."},
        {"Shift+F", "No enemies on the board.", "No mission is under way."},
        {"G", "B 2, 1 here.  Kara.  ", "No mission is under way."},
        {"W", "No option is chosen.", "No mission is under way."},
        {"D", "No gun is aimed.", "No mission is under way."},
    };
    for (const Case& c : cases) {
        Board board(3, 3);
        board.hero("Kara", 2, 2);
        // Each key is pressed twice on one board: first in the Main menu, menu 1, where it must
        // leave the menu as it is, then in cursor mode.
        board.g.menu = 1;
        board.g.menupos = 1;
        EXPECT_EQ(keysaid(board, {c.key}), std::vector<std::string>{c.outside}) << c.key;
        EXPECT_EQ(board.g.menu, 1);
        cursormode(board);
        // Off the hero's tile, so that G has a way to come back. Its sentence names column a by
        // letter and row b by number, so 2, 2 is B 2.
        board.g.cursora = 1;
        EXPECT_EQ(keysaid(board, {c.key}), std::vector<std::string>{c.board}) << c.key;
    }
}

TEST(Finding, g_brings_the_cursor_back_to_the_selected_hero_with_the_tiles_sentence) {
    Board board(5, 5);
    board.hero("Kara", 2, 4);
    const int lee = board.hero("Lee", 5, 1);
    board.enemy("Punk Carl", 5, 1);
    cursormode(board);
    // Changing the selection after cursormode leaves the cursor on Kara's tile, so G has to move
    // it to Lee's. The count of 2 takes in both sides on the tile.
    board.g.selected = lee;
    EXPECT_EQ(keysaid(board, {"G"}), std::vector<std::string>{"E 1, 2 here.  Lee.  Punk Carl.  "});
    EXPECT_EQ(std::make_pair(board.g.cursora, board.g.cursorb), std::make_pair(5, 1));
    // And in hero mode alike, the option menu staying where it is.
    heromode(board, 1);
    board.g.cursora = 1;
    EXPECT_EQ(keysaid(board, {"G"}), std::vector<std::string>{"E 1, 2 here.  Lee.  Punk Carl.  "});
    EXPECT_EQ(std::make_pair(board.g.menu, board.g.menupos), std::make_pair(3, 1));
}

TEST(Finding, w_says_where_the_chosen_options_target_stands_or_which_ways_are_open) {
    struct Case {
        int a, b;          // Kara's tile on a 4 by 3 board
        const char* want;  // the option
        const char* said;
    };
    // A way is open when the next tile is on the board: from 1, 1 north would be b = 0 and west a
    // = 0, so south and east remain. Options that name somebody give the offset from Kara instead:
    // Tony at 4, 1 seen from 2, 2 is 2 east and 1 north. Shield names nobody and says "Here."
    const std::vector<Case> cases = {
        {2, 2, "Move", "Open to the north, south, east and west."},
        {1, 1, "Move", "Open to the south and east."},
        {4, 3, "Dive", "Open to the north and west."},
        {4, 2, "Hook", "Open to the north, south and west."},
        {2, 2, "Kick Punk Carl", "Punk Carl, 1 east."},
        {2, 2, "Net Mobster Tony", "Mobster Tony, 2 east and 1 north."},
        {2, 2, "Heal Kara", "Kara, here."},
        {2, 2, "Heal Lee", "Lee, 1 west and 1 south."},
        {2, 2, "Shield", "Here."},
    };
    for (const Case& c : cases) {
        Board board(4, 3);
        board.hero("Kara", c.a, c.b);
        board.hero("Lee", 1, 3);
        board.enemy("Punk Carl", 3, 2);
        board.enemy("Mobster Tony", 4, 1);
        for (const char* a : {"Dive", "Hook", "Kick", "Net", "Heal", "Shield"}) board.ability(1, a);
        heromode(board, 0);
        // 0 stands for not found, and the assertion below stops on it before W is pressed with no
        // entry chosen. List2 counts from 0 and menupos from 1, hence k + 1.
        int position = 0;
        for (int k = 0; k < board.g.List2.count(); k++)
            if (board.g.List2.item(k) == c.want) position = k + 1;
        ASSERT_NE(position, 0) << c.want;
        board.g.menupos = position;
        EXPECT_EQ(keysaid(board, {"W"}), std::vector<std::string>{c.said}) << c.want;
    }
}

// W names the nearer of two enemies by the same rule as F: the one 2.83 away before the one 3 away.
TEST(Finding, w_and_f_agree_on_the_nearer_of_two_enemies) {
    Board board(5, 6);  // both on an edge, so that Pin names both
    board.hero("Kara", 3, 3);
    board.enemy("Punk Carl", 3, 6);
    board.enemy("Mobster Tony", 5, 5);
    board.ability(1, "Pin");
    heromode(board, 0);
    std::vector<std::string> where;
    for (int k = 1; k <= board.g.List2.count(); k++) {
        // rfind with position 0 matches only at the start, so this passes over the options that
        // are not Pin.
        if (board.g.List2.item(k - 1).rfind("Pin ", 0) != 0) continue;
        board.g.menupos = k;
        where.push_back(keysaid(board, {"W"}).at(0));
    }
    // Carl, added first, comes first in the list, so where[1] is Tony, the nearer one; the
    // comparison with F below relies on that.
    EXPECT_EQ(where, (std::vector<std::string>{"Punk Carl, 3 south.", "Mobster Tony, 2 east and 2 south."}));
    board.g.menu = 0;
    board.g.lookmode = 1;
    const auto found = keysaid(board, {"F"});
    ASSERT_EQ(found.size(), 1u);
    // W's sentence loses its full stop and must then open F's: "Mobster Tony, 2 east and 2 south"
    // goes on there with the health.
    EXPECT_EQ(found[0].rfind(where[1].substr(0, where[1].size() - 1), 0), 0u) << found[0];
}

TEST(Finding, d_reads_every_known_aim_with_who_stands_on_the_aimed_tile) {
    Board board(5, 5);
    board.hero("Batman", 2, 5);
    board.hero("Ironman", 2, 5);
    const int frankie = board.enemy("Mobster Frankie", 4, 1);
    const int vicky = board.enemy("Gunman Vicky", 5, 5);
    const int loaded = board.enemy("Gunman Lou", 1, 1);
    const int fallen = board.enemy("Gunman Sal", 1, 2);
    // The numbers in the tag are a and b of the aimed tile, so 2,5 is said as B 5.
    board.g.Mob[frankie].action = "[Shoot,2,5]";
    board.g.Mob[vicky].action = "[Shoot,3,3]";
    board.g.Mob[loaded].action = "[Loaded]";  // its aim is taken only when the turn ends
    board.g.Mob[fallen].action = "[Shoot,1,1]";
    // At health 0 the aim is not read, although the tag is still in the action.
    board.g.Mob[fallen].health = 0;
    cursormode(board);
    EXPECT_EQ(keysaid(board, {"D"}), std::vector<std::string>{"Mobster Frankie aims at B 5: Batman and Ironman.  "
                                                               "Gunman Vicky aims at C 3, where nobody stands."});
    board.g.Mob[vicky].action = "[Reload]";
    // People on the aimed tile are named whichever side they are on, the shooter included; three
    // names take a comma and then "and".
    board.g.Mob[frankie].a = 2;
    board.g.Mob[frankie].b = 5;  // on its own aimed tile
    EXPECT_EQ(keysaid(board, {"D"}),
              std::vector<std::string>{"Mobster Frankie aims at B 5: Batman, Ironman and Mobster Frankie."});
}

TEST(Finding, u_says_the_entrys_place_and_an_abilitys_uses_left_this_mission) {
    Board board(4, 3);
    const int kara = board.hero("Kara", 2, 2);
    board.enemy("Punk Carl", 2, 2);
    board.g.give(kara, "Dive", 2);
    board.g.give(kara, "Throw", 1);
    // abilitysaved is the total that U counts against, so it has to be filled before useup lowers
    // abilityuses; Dive then has 1 of 2. The noun follows the total: "1 of 2 uses", but "1 of 1
    // use".
    for (int j = 1; j <= board.g.Mob[kara].abilitycount; j++)
        board.g.Mob[kara].abilitysaved[j] = board.g.Mob[kara].abilityuses[j];
    board.g.useup(kara, "Dive", 1);
    heromode(board, 0);
    std::vector<std::string> said;
    for (int k = 1; k <= board.g.List2.count(); k++) {
        board.g.menupos = k;
        said.push_back(keysaid(board, {"U"}).at(0));
    }
    EXPECT_EQ(said, (std::vector<std::string>{"Move, 1 of 4.", "Target Punk Carl, 2 of 4.",
                                              "Dive, 3 of 4, 1 of 2 uses left.",
                                              "Throw Punk Carl, 4 of 4, 1 of 1 use left."}));
    struct Case {
        int menu, menupos;
        const char* said;
    };
    // The row with menu 3 still counts the 4 options built above. Menus 1 and 4 give numbers
    // without an entry's name, and menu 0 has no list at all.
    const std::vector<Case> cases = {
        {3, 0, "No entry is chosen yet, 4 in all."}, {1, 2, "Entry 2 of 5."}, {4, 18, "Entry 18 of 18."},
        {0, 0, "No list is open."},
    };
    for (const Case& c : cases) {
        board.g.menu = c.menu;
        board.g.menupos = c.menupos;
        EXPECT_EQ(keysaid(board, {"U"}), std::vector<std::string>{c.said}) << c.menu;
    }
    // The last row left menu at 0. A dazed hero gets no options here, so the rebuilt list has 0
    // entries.
    board.g.menu = 3;
    board.g.Mob[kara].status = "[Dazed]";
    board.g.listoptions(0);
    EXPECT_EQ(keysaid(board, {"U"}), std::vector<std::string>{"The list is empty."});
}

TEST(Finding, t_tells_the_boards_size) {
    Board board(4, 3);
    board.hero("Kara", 2, 2);
    // The objective's full stop is dropped, as the sentence goes on with ", turn 1". The counts
    // choose the noun: 0 enemies, 1 hero.
    board.g.objective = "Defeat them.";
    board.g.mission = 1;
    cursormode(board);
    EXPECT_EQ(keysaid(board, {"T"}), std::vector<std::string>{"Mission 1: Defeat them, turn 1, 0 enemies and 1 hero "
                                                               "still standing on a board of 4 by 3 tiles."});
}

TEST(Finding, f7_and_f8_say_the_level_after_the_sound_and_name_either_end) {
    struct Case {
        int from;
        const char* key;
        const char* said;
    };
    // F7 takes one off and F8 adds one, held between 0 and 10; at 10, F8 changes nothing but still
    // sounds and speaks.
    const std::vector<Case> cases = {
        {8, "F7", "Sound level 7 of 10."},  {9, "F8", "Sound level 10 of 10, the loudest."},
        {10, "F8", "Sound level 10 of 10, the loudest."}, {1, "F7", "Sound level 0 of 10, the quietest."},
        {0, "F7", "Sound level 0 of 10, the quietest."},  {0, "F8", "Sound level 1 of 10."},
    };
    for (const Case& c : cases) {
        Board board(3, 3);
        board.g.soundlevel = c.from;
        board.harness.recorder.clear();
        press(board.harness, {c.key});
        // The whole recorder is compared, not just the speech, so the sound must come first and
        // nothing else may be recorded.
        EXPECT_EQ(board.harness.recorder.lines,
                  (std::vector<std::string>{"sound: /sounds/menu/arrows.wav", std::string("say: ") + c.said}))
            << c.from << " " << c.key;
    }
}

// The scripted scenario of tests/transcripts/finding_your_way: the sentences of each addition, in the
// order the keys are pressed, on the test mission and on mission 1 (seed 7).
TEST(Finding, the_scripted_scenario_says_each_additions_sentences_in_order) {
    // If the file cannot be opened the script stays empty, and the first wanted sentence is then
    // not found, so a wrong folder does not pass unnoticed.
    std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/tests/transcripts/finding_your_way.script");
    std::ostringstream script;
    script << file.rdbuf();
    TempFolder dir;
    const std::vector<std::string> said = linesof(transcript(script.str(), dir.path), "say");
    const std::vector<std::string> wanted = {
        "Henchman Joe, 1 west and 1 north, health 16 of 16.",
        "Mobster Frankie, 2 east and 1 north, health 16 of 16.",
        "Henchman Joe, 1 west and 1 north, health 16 of 16.",
        "B 5, 2 here.  Batman and Ironman.  ",
        "No gun is aimed.",
        "Test mission: Invade the mobster meeting at the pool hall, turn 1, 7 enemies and 2 heroes still standing on "
        "a board of 5 by 5 tiles.",
        "Mobster Frankie aims at B 5: Batman and Ironman.",
        "Move, 1 of 11.",
        "Open to the north, east and west.",
        "Hook, 3 of 11, 2 of 2 uses left.",
        "Sound level 9 of 10.",
        "Sound level 10 of 10, the loudest.",
        "Punk Jessie, 2 east and 1 north, health 10 of 10.",
        "Punk Rachael, 3 east and 1 south, health 4 of 4.",
        "Mission 1: Defeat the punks at the tattoo parlor, turn 1, 2 enemies and 1 hero still standing on a board of "
        "4 by 3 tiles.",
        "Move, 1 of 1.",
        "Open to the north, south and east.",
        "A 2, 1 here.  Ann.  ",
        "No mission is under way.",
    };
    // The iterator stays on the line it matched, so the next search starts with that line again;
    // neighbours in wanted differ, so each one still needs a later line. Other sentences in
    // between are passed over.
    auto at = said.begin();
    for (const std::string& sentence : wanted) {
        at = std::find(at, said.end(), sentence);
        // Without this stop the later searches would begin at the end and report the remaining
        // sentences as missing too.
        ASSERT_NE(at, said.end()) << sentence;
    }
}
