// The main key handler: review keys, rate and channel keys, the letter commands and the board modes.
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "contract/keycodes.h"
#include "frontend/command_table.h"
#include "frontend/menucodes.h"
#include "menus_helpers.h"

namespace {

const std::string arrows = "sound: /sounds/menu/arrows.wav\n";
std::string say(const std::string& text) { return "say: " + text + "\n"; }

// Two Downs on a fresh Main menu speak this text, so the review tests expect it as the newest
// line.
const std::string testmission = "Test mission where you control 2 established heroes against many foes.";

// Puts people on a board of 5 by 5: side 1 heroes, side 2 enemies, health 0 for the fallen.
struct Person {
    const char* name;
    int aliance, a, b;
    double health;
};
// Fills the mob slots directly, without beginning a mission. Slots count from 1, so the first
// person is Mob[1], and tests that check g.looked or g.selected depend on that order. The menu,
// cursor, status texts and furniture are left as they were; a test that needs them sets them
// itself.
void board(Game& g, const std::vector<Person>& people) {
    g.maxa = g.maxb = 5;
    g.mobcount = static_cast<int>(people.size());
    for (size_t k = 0; k < people.size(); k++) {
        MobRecord& m = g.Mob[k + 1];
        m.name = people[k].name;
        m.aliance = people[k].aliance;
        m.a = people[k].a;
        m.b = people[k].b;
        m.health = m.maxhealth = people[k].health;
        m.fight = m.maxfight = 4;
        m.gender = 1;
    }
}

}  // namespace

// The closing bracket and the full stop step to older lines, the opening bracket and the comma to
// newer ones. With three lines said, the fourth step still counts and speaks "Rev 4, " with
// nothing after it. Stepping back below 1 reaches position 0, which speaks an empty text, and a
// further step stays there.
TEST(Review, steps_back_and_forth_through_what_was_said) {
    TempFolder dir;
    EXPECT_EQ(transcript("Down\nDown\n]\n.\n]\n]\n[\n,\n[\n[\n[\n", dir.path),
              arrows + say("Start new game") + arrows + say(testmission) + say("Rev 1, " + testmission) +
                  say("Rev 2, Start new game") + say("Rev 3, " + welcome) + say("Rev 4, ") +
                  say("Rev 3, " + welcome) + say("Rev 2, Start new game") + say("Rev 1, " + testmission) + say("") +
                  say(""));
}

// Control speaks an empty text and resets the position, so the next review starts again at Rev 1.
// That empty text is not recorded: Rev 1 is still "Start new game". After Down, Rev 1 is the newly
// spoken entry.
TEST(Review, any_other_key_ends_it_and_the_next_review_starts_at_the_newest) {
    TempFolder dir;
    EXPECT_EQ(transcript("Down\n]\n]\nControl\n]\nDown\n]\n", dir.path),
              arrows + say("Start new game") + say("Rev 1, Start new game") + say("Rev 2, " + welcome) + say("") +
                  say("Rev 1, Start new game") + arrows + say(testmission) + say("Rev 1, " + testmission));
}

// With Shift a step is 5 and the result is held within 0 to 999: 997 + 5 gives 999, two steps back
// give 994 and 989, and 3 - 5 gives 0.
TEST(Review, shift_steps_by_five_and_stays_within_999) {
    Harness h;
    Game& g = h.start();
    g.historypos = 997;
    press(h, {"Shift+]"});
    EXPECT_EQ(g.historypos, 999);
    EXPECT_EQ(h.lines("say").back(), "Rev 999, ");
    press(h, {"Shift+."});
    EXPECT_EQ(g.historypos, 999);
    press(h, {"Shift+[", "Shift+,"});
    EXPECT_EQ(g.historypos, 989);
    g.historypos = 3;
    press(h, {"Shift+["});
    EXPECT_EQ(g.historypos, 0);
    EXPECT_EQ(h.lines("say").back(), "");
    EXPECT_EQ(g.history[1], welcome);  // reviewing records nothing
}

// The rate starts at 2. The steps go up to 3, down to 1, try to pass 1 and stay there, then return
// to 2. The key that changes nothing still speaks the rate and writes the settings.
TEST(RateKeys, change_the_rate_within_1_to_10_and_rewrite_the_settings_each_time) {
    Harness h;
    Game& g = h.start();
    const std::vector<std::pair<const char*, int>> steps = {
        {"PageUp", 3}, {"PageDown", 2}, {"PageDown", 1}, {"PageDown", 1}, {"PageUp", 2},
    };
    for (const auto& [key, rate] : steps) {
        // With the old file removed, a match below proves that this very key press wrote the
        // settings, even where the rate stayed at 1.
        std::filesystem::remove(h.folder.path + "/progress.ini");
        h.recorder.clear();
        press(h, {key});
        EXPECT_EQ(recorded(h), say("Sapi rate changed to " + std::to_string(rate) + ".")) << key;
        EXPECT_EQ(h.voice.rate, rate);
        EXPECT_EQ(h.folder.read("progress.ini"), formatprogress({0, rate, 0}));
    }
    g.sapirate = 9;
    press(h, {"PageUp", "PageUp"});
    EXPECT_EQ(h.lines("say").back(), "Sapi rate changed to 10.");
    EXPECT_EQ(h.folder.read("progress.ini"), formatprogress({0, 10, 0}));
}

// The runs share one folder, so each starts on the channel that the run before left in
// progress.ini: 0 to 1, 1 to 2, then 2 to 3 and round to 0. On channel 1 the welcome appears as a
// window title; on channel 2 it is a title followed by keystrokes. Reaching channel 3 or 0 puts
// the program's own title back.
TEST(ChannelKey, steps_through_the_four_channels_with_their_sounds) {
    TempFolder dir;
    const std::string title = "title: Mardle's Vantrel (v0.1 testing 3)\n";
    EXPECT_EQ(transcript("Tab\n", dir.path), "sound: /sounds/Menu/NVDA.wav\n");
    EXPECT_EQ(dir.read("progress.ini"), formatprogress({1, 2, 0}));
    EXPECT_EQ(transcript("Tab\n", dir.path), "title: " + welcome + "\nsound: /sounds/Menu/WE.wav\n");
    EXPECT_EQ(dir.read("progress.ini"), formatprogress({2, 2, 0}));
    EXPECT_EQ(transcript("Tab\nTab\n", dir.path),
              "title: " + welcome +
                  "\nkeystroke: 17 down\nkeystroke: 16 down\nkeystroke: 84 down\nkeystroke: 17 up\nkeystroke: 16 up\n"
                  "keystroke: 84 up\n" +
                  title + "sound: /sounds/Menu/JAWS.wav\n" + title + "sound: /sounds/Menu/SAPI.wav\n");
    EXPECT_EQ(dir.read("progress.ini"), formatprogress({0, 2, 0}));
}

// The third argument runs the script without the screen reader link. The third Tab then ends on
// channel 0 instead of 3, says why by voice, and saves 0, so the next start does not try channel 3
// again.
TEST(ChannelKey, without_a_screen_reader_link_channel_3_falls_back_to_the_voice) {
    TempFolder dir;
    EXPECT_EQ(transcript("Tab\nTab\nTab\n", dir.path, true),
              "sound: /sounds/Menu/NVDA.wav\nsound: /sounds/Menu/WE.wav\ntitle: Mardle's Vantrel (v0.1 testing 3)\n" +
                  say("Jaws does not seem to be responding, Sapi on."));
    EXPECT_EQ(dir.read("progress.ini"), formatprogress({0, 2, 0}));
}

// On an empty board each key has its own words for finding nothing. Otherwise the column is spoken
// as a letter and the row as a number, so 4, 2 becomes "D, 2", and every entry ends in a full stop
// and two spaces, the last one included.
TEST(Lists, name_the_living_heroes_enemies_and_furniture_in_slot_order) {
    Harness h;
    Game& g = h.start();
    press(h, {"Z", "X", "C"});
    EXPECT_EQ(h.lines("say"), (std::vector<std::string>{"No heroes found", "No enemies found", "No furnature found"}));
    board(g, {{"Ann", 1, 1, 1, 8}, {"Bob", 1, 2, 3, 8}, {"Cid", 1, 3, 3, 0}, {"Punk", 2, 5, 5, 0}, {"Thug", 2, 4, 2, 6}});
    g.newitem("Chair", 2, 2, 2);
    // The last argument is 0 here, and this table is left out of the spoken list, as Cid and Punk
    // are with health 0.
    g.newitem("Table", 3, 1, 0);
    g.newitem("Table", 5, 4, 3);
    h.recorder.clear();
    press(h, {"Z", "X", "C"});
    EXPECT_EQ(h.lines("say"), (std::vector<std::string>{"Ann at A, 1.  Bob at B, 3.  ", "Thug at D, 2.  ",
                                                        "Chair at B, 2.  Table at E, 4.  "}));
}

// Punk is in slot 2 and Gunner in slot 4, both on the cursor tile; Thug stands elsewhere and Ann
// is a hero, so V passes over them. The third press wraps back to Punk, and g.looked holds the
// slot last spoken.
TEST(NextEnemy, alternates_between_the_enemies_on_the_cursor_tile) {
    Harness h;
    Game& g = h.start();
    board(g, {{"Ann", 1, 2, 2, 8}, {"Punk", 2, 2, 2, 5}, {"Thug", 2, 3, 3, 6}, {"Gunner", 2, 2, 2, 7}});
    // The marks are stored in another order than they are spoken: the words come as pinned, dazed,
    // netted whatever their order here.
    g.Mob[2].status = "[Netted][Dazed][Pinned]";
    g.cursora = 2;
    g.cursorb = 2;
    press(h, {"V", "V", "V"});
    EXPECT_EQ(h.lines("say"), (std::vector<std::string>{
                                  "Punk is pinned is dazed is netted, health 5, fighting skill 4.  ",
                                  "Gunner, health 7, fighting skill 4.  ",
                                  "Punk is pinned is dazed is netted, health 5, fighting skill 4.  "}));
    EXPECT_EQ(g.looked, 2);
    // An empty tile gives a refusal and keeps g.looked at the enemy seen before.
    g.cursora = 1;
    press(h, {"V"});
    EXPECT_EQ(h.lines("say").back(), "No enemies here.");
    EXPECT_EQ(g.looked, 2);
}

// N looks for a living hero in the later slots first, then from the start, so Ann in slot 1 and
// Bob in slot 3 alternate while fallen Cid is passed over. A hero found going forward is spoken
// with a place, "at this location" on the cursor tile or else a letter and number. Ann, reached by
// wrapping, is named without one.
TEST(NextHero, goes_forward_then_wraps_and_says_where_the_hero_stands) {
    Harness h;
    Game& g = h.start();
    board(g, {{"Ann", 1, 1, 1, 8}, {"Punk", 2, 2, 2, 5}, {"Bob", 1, 3, 4, 8}, {"Cid", 1, 2, 2, 0}});
    g.cursora = 3;
    g.cursorb = 4;
    press(h, {"N", "N", "N"});
    EXPECT_EQ(h.lines("say"), (std::vector<std::string>{"Bob selected at this location.", "Ann selected.",
                                                        "Bob selected at this location."}));
    g.cursora = 1;
    press(h, {"N", "N"});
    EXPECT_EQ(h.lines("say").back(), "Bob selected at location C 4.");
    // The selected hero falls. The first N still moves on to Ann; the second finds nobody else,
    // says so and keeps her selected.
    g.Mob[3].health = 0;
    press(h, {"N", "N"});
    const std::vector<std::string> said = h.lines("say");
    EXPECT_EQ(said[said.size() - 2], "Ann selected.");
    EXPECT_EQ(said.back(), "You only have Ann.");
    EXPECT_EQ(g.selected, 1);
}

// The expected list holds one line for two presses: plain E asks for Shift, and Ctrl+E says
// nothing.
TEST(EndTurnKey, asks_for_shift_before_ending_the_turn) {
    Harness h;
    h.start();
    press(h, {"E", "Ctrl+E"});
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"Hold Shift and press E to confirm ending your current turn."});
}

TEST(BoardModes, space_switches_between_cursor_and_hero_mode_only_on_the_board) {
    Harness h;
    Game& g = h.start();
    press(h, {"Space"});  // the Main menu: nothing
    EXPECT_TRUE(h.recorder.lines.empty());
    EXPECT_EQ(g.menu, 1);
    board(g, {{"Ann", 1, 2, 3, 8}});
    // Menu 0 with lookmode 1 is cursor mode on the board, and menu 3 with lookmode 0 is hero mode.
    // Entering hero mode moves the cursor onto the hero, here from 1, 1 to 2, 3.
    g.menu = 0;
    g.lookmode = 1;
    g.cursora = g.cursorb = 1;
    press(h, {"Space"});
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"Ann selected at location B 3."});
    EXPECT_EQ(g.menu, 3);
    EXPECT_EQ(g.menupos, 0);
    EXPECT_EQ(g.lookmode, 0);
    EXPECT_EQ(g.cursora, 2);
    EXPECT_EQ(g.cursorb, 3);
    press(h, {"Space"});
    EXPECT_EQ(g.menu, 0);
    EXPECT_EQ(g.lookmode, 1);
}

TEST(BoardModes, the_arrows_walk_the_cursor_and_stop_silently_at_the_edge) {
    Harness h;
    Game& g = h.start();
    board(g, {{"Ann", 1, 1, 1, 8}});
    // Set after board(), which makes the board 5 by 5. Unequal sides show that each direction is
    // held by its own limit: column 3 for Right, row 2 for Down.
    g.maxa = 3;
    g.maxb = 2;
    g.menu = 0;
    g.lookmode = 1;
    g.cursora = g.cursorb = 1;
    struct Step {
        const char* key;
        int a, b;
    };
    for (const Step& s : std::vector<Step>{{"Left", 1, 1}, {"Up", 1, 1}, {"Right", 2, 1}, {"Right", 3, 1},
                                           {"Right", 3, 1}, {"Down", 3, 2}, {"Down", 3, 2}, {"Up", 3, 1}}) {
        press(h, {s.key});
        EXPECT_EQ(g.cursora, s.a) << s.key;
        EXPECT_EQ(g.cursorb, s.b) << s.key;
    }
}

namespace {

// The keys that readme.txt lists at the start of its lines: "  Page Up, Page Down   speech rate" gives
// "Page Up" and "Page Down"; "Down arrow or Right arrow" gives "Down" and "Right".
std::set<std::string> readmekeys() {
    std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/readme.txt");
    std::set<std::string> keys;
    for (std::string line; std::getline(file, line);) {
        // Only lines indented by exactly two spaces begin a key entry; deeper ones are skipped.
        // The length is tested before line[2] is read.
        if (line.rfind("  ", 0) != 0 || line.size() < 3 || line[2] == ' ') continue;
        // The key column ends at the first run of three spaces. Without such a run, find gives
        // npos, and the huge count left after taking 2 makes substr run to the end of the line.
        std::string column = line.substr(2, line.find("   ", 2) - 2);
        for (size_t at; (at = column.find(" or ")) != std::string::npos;) column.replace(at, 4, ", ");
        std::istringstream items(column);
        for (std::string item; std::getline(items, item, ',');) {
            while (!item.empty() && item.front() == ' ') item.erase(0, 1);
            // Longer than 6 means a name remains once " arrow" is cut: "Down arrow" has 10
            // characters and keeps 4.
            if (item.size() > 6 && item.ends_with(" arrow")) item.resize(item.size() - 6);
            keys.insert(item);
        }
    }
    return keys;
}

}  // namespace

TEST(CommandTable, every_key_of_the_main_handler_is_in_the_readme_key_list) {
    const std::set<std::string> listed = readmekeys();
    // An unreadable readme.txt gives an empty set; stopping here reports that once instead of once
    // for every command.
    ASSERT_FALSE(listed.empty());
    for (const Command& command : commands()) {
        const std::string label(keylabel(command.key));
        ASSERT_FALSE(label.empty()) << command.key;
        EXPECT_TRUE(listed.count(label) == 1) << label << " is not listed in readme.txt";
    }
}

// Two rows clash when key, shift and place all overlap. A row with anyshift overlaps both shift
// states, while one key may serve two rows that ask for different states.
TEST(CommandTable, no_key_and_shift_is_taken_twice_in_one_place) {
    const auto rows = commands();
    for (size_t first = 0; first < rows.size(); first++)
        for (size_t second = first + 1; second < rows.size(); second++) {
            const Command& a = rows[first];
            const Command& b = rows[second];
            const bool sameshift = a.shift == anyshift || b.shift == anyshift || a.shift == b.shift;
            // Rows for places other than menukey count as overlapping even when their places
            // differ; a menukey row clashes only with another menukey row.
            const bool sameplace = a.where == b.where || (a.where != Where::menukey && b.where != Where::menukey);
            EXPECT_FALSE(a.key == b.key && sameshift && sameplace) << keylabel(a.key);
        }
}

TEST(CommandTable, every_row_acts_and_the_help_tells_every_line_it_names) {
    for (const Command& command : commands()) {
        EXPECT_NE(command.act, nullptr) << keylabel(command.key);
        if (!command.help.empty()) {
            EXPECT_EQ(command.help.back(), '.') << command.help;
        }
    }
    Harness h;
    Game& g = h.start();
    for (const int menu : {menunone, menumain, menucreation, menuoptions, menuupgrade, menuhideout}) {
        g.menu = menu;
        // The look mode is set together with the menu so that helplines() sees a state the game
        // can be in: cursor mode without a menu, hero mode otherwise.
        g.lookmode = menu == menunone ? lookcursor : lookhero;
        const std::vector<std::string> lines = g.helplines();
        const bool board = menu == menunone || menu == menuoptions;
        for (const Command& command : commands()) {
            if (command.help.empty()) continue;
            // The options menu belongs to the board, so it gets the rows told on the board as well
            // as its own. The comparison below works both ways: a line missing where it belongs
            // fails, and so does one told where it does not.
            const bool told = command.told == Told::always || (command.told == Told::board && board) ||
                              (command.told == Told::options && menu == menuoptions) ||
                              (command.told == Told::menus && !board);
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find(command.help) != std::string::npos;
            });
            EXPECT_EQ(found, told) << menu << ": " << command.help;
        }
    }
}

TEST(KeyNames, a_script_name_gives_its_code_and_the_code_its_name) {
    for (const KeyName& key : keynames) {
        EXPECT_EQ(namedkey(key.name), key.code) << key.name;
        EXPECT_EQ(keyname(key.code), key.name);
        EXPECT_FALSE(key.label.empty()) << key.name;
    }
    struct Case {
        const char* name;
        int code;
    };
    // Letters are taken in either case. Names outside the table give 0: F0 and F13 lie beyond the
    // function keys, and "Page Up" is the spoken label, not the script name "PageUp".
    for (const Case& c : {Case{"A", 65}, Case{"z", 90}, Case{"7", 55}, Case{"F12", 123}, Case{"F13", 0},
                          Case{"F0", 0}, Case{"PageUp", 33}, Case{"Page Up", 0}, Case{"", 0}})
        EXPECT_EQ(namedkey(c.name), c.code) << c.name;
    EXPECT_EQ(keylabel(keypageup), "Page Up");
    EXPECT_EQ(keyname(keyL), "L");
    EXPECT_EQ(keyname(255), "");
}
