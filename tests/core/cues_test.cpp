// The game-event cues: which events give which cue line, their pan by column, F9 and sound.ini.
#include <charconv>
#include <cmath>

#include "contract/keycodes.h"
#include "board_builder.h"
#include "frontend/menucodes.h"
#include "menus_helpers.h"

namespace {

// A test board of 5 columns: Ironman (blast 10) at B 5 and the gunman Frankie at B 3.
struct CueBoard : Board {
    // The slot number that enemy() returned, kept so that the cases can change the gunman without
    // assuming which slot he got.
    int frankie;
    CueBoard() : Board(5, 5) {
        hero("Ironman", 2, 5, 40, 5);
        g.Mob[1].gun = 10;
        frankie = enemy("Frankie", 2, 3, 16, 4);
        g.Mob[frankie].type = 3;
        g.Mob[frankie].gun = 4;
        g.Mob[frankie].target = 1;
        g.lookmode = lookhero;
        g.menu = menuoptions;
    }
    // Gives the cue lines without their "cue: " prefix, in the order they were heard.
    std::vector<std::string> cues() { return harness.lines("cue"); }
};

}  // namespace

// Pan runs evenly from -1 to 1: 2 * (column - 1) / (columns - 1) - 1, so column 2 of 4 gives 2/3 -
// 1 = -0.3333, to four places. With one column the divisor would be 0, and the cue is centred.
// Column 0 stands for no place, and the line has no pan at all.
TEST(Cues, are_panned_from_the_first_column_fully_left_to_the_last_fully_right) {
    const struct {
        int columns, column;
        const char* line;
    } cases[] = {{5, 1, "hit pan -1"}, {5, 2, "hit pan -0.5"}, {5, 3, "hit pan 0"},    {5, 5, "hit pan 1"},
                 {4, 2, "hit pan -0.3333"}, {3, 3, "hit pan 1"}, {1, 1, "hit pan 0"}, {5, 0, "hit"}};
    for (const auto& c : cases) {
        Board b(c.columns, 3);
        b.g.cue("hit", c.column);
        EXPECT_EQ(b.harness.lines("cue"), std::vector<std::string>{c.line}) << c.columns << " " << c.column;
    }
}

// On boards of any width, every pan a cue gets is written as the shortest decimal that reads back
// as the device's pan over 10000: "0.0005" is "5e-04", a quarter "0.25".
TEST(Cues, every_pan_is_written_as_its_shortest_decimal) {
    Board b(5, 3);
    // Widths start at 2 because the formula below divides by columns - 1. At 20001 columns each
    // step is exactly one ten-thousandth, so every pan from -10000 to 10000 occurs once.
    for (const int columns : {2, 3, 7, 9, 15, 16, 26, 101, 2001, 20001}) {
        b.g.maxa = columns;
        for (int column = 1; column <= columns; column++) {
            b.harness.recorder.clear();
            b.g.cue("hit", column);
            // Rounded to the device's whole units first and divided afterwards. Formatting the
            // unrounded fraction would give long decimals that no cue line contains.
            const long pan = std::lround((2.0 * (column - 1) / (columns - 1) - 1) * 10000);
            char text[32];
            const auto written = std::to_chars(text, text + sizeof text, static_cast<double>(pan) / 10000);
            // to_chars writes no terminating zero, so the string is built from the start of the
            // buffer up to written.ptr.
            EXPECT_EQ(b.harness.lines("cue"), std::vector<std::string>{"hit pan " + std::string(text, written.ptr)}) << columns << " " << column;
        }
    }
}

TEST(Cues, each_event_of_the_turn_gives_its_cue_where_it_happens) {
    // Only one of "hit" and "knockout" is given for a shot or blast. The shot at 5,1 is heard at
    // pan 1, the column aimed at, though Frankie stands in column 2. "report" has no place and
    // closes each ended turn; a blast does not end the turn and brings none.
    const struct {
        const char* event;
        std::function<void(CueBoard&)> happen;
        std::vector<std::string> lines;
    } cases[] = {
        {"a gun aimed, then the report", [](CueBoard& b) { b.g.Mob[b.frankie].action = "[Loaded]"; b.g.endturn(); },
         {"aim pan -0.5", "report"}},
        {"a shot that hits", [](CueBoard& b) { b.g.Mob[b.frankie].action = "[Shoot,2,5]"; b.g.endturn(); },
         {"shot pan -0.5", "hit pan -0.5", "report"}},
        {"a shot that knocks out",
         [](CueBoard& b) {
             b.g.Mob[1].health = 3;
             b.g.Mob[b.frankie].action = "[Shoot,2,5]";
             b.g.endturn();
         },
         {"shot pan -0.5", "knockout pan -0.5", "report"}},
        {"a shot at an empty tile", [](CueBoard& b) { b.g.Mob[b.frankie].action = "[Shoot,5,1]"; b.g.endturn(); },
         {"shot pan 1", "report"}},
        {"an arrival",
         [](CueBoard& b) {
             const int late = b.enemy("Joe", 4, 1, 16, 4);
             b.g.Mob[late].spawntime = b.g.turn + 1;
             b.g.Mob[late].spawn = "$N bursts in.";
             b.g.Mob[late].health = 0;
             // Frankie reloads so that no aim or shot cue mixes with the arrival. Joe appears in
             // column 4 of 5, hence 2 * 3 / 4 - 1 = 0.5.
             b.g.Mob[b.frankie].action = "[Reload]";
             b.g.endturn();
         },
         {"arrival pan 0.5", "report"}},
        {"a hero's blast that hits", [](CueBoard& b) { b.g.dooption("Blast Frankie"); }, {"hit pan -0.5"}},
        {"a hero's blast that knocks out",
         [](CueBoard& b) {
             b.g.Mob[b.frankie].health = 5;
             b.g.dooption("Blast Frankie");
         },
         {"knockout pan -0.5"}},
    };
    for (const auto& c : cases) {
        CueBoard b;
        c.happen(b);
        EXPECT_EQ(b.cues(), c.lines) << c.event;
    }
}

TEST(Cues, an_arrow_against_the_boards_edge_in_cursor_mode_gives_the_edge_cue_and_says_nothing) {
    CueBoard b;
    b.harness.folder.write("sounds/cues/edge.wav", wavefile());
    b.g.menu = menunone;
    b.g.lookmode = lookcursor;
    b.g.cursora = 1;
    b.g.cursorb = 1;
    // From the corner both arrows are blocked. The pan follows the column alone, so the top edge
    // sounds fully left here just as the left edge does.
    b.g.keypress(keyleft, 0);
    b.g.keypress(keyup, 0);
    EXPECT_EQ(b.harness.recorder.lines, (std::vector<std::string>{"cue: edge pan -1", "cue: edge pan -1"}));
    // Played at once in a slot above the rotation's, fully left.
    ASSERT_EQ(b.harness.sound.plays.size(), 2u);
    EXPECT_GE(b.harness.sound.plays[0].slot, 50);
    EXPECT_EQ(b.harness.sound.plays[0].pan, -10000);
    b.harness.recorder.clear();
    b.g.keypress(keyright, 0);  // a step on the board: the tile is said, no cue
    EXPECT_EQ(b.harness.lines("cue"), std::vector<std::string>{});
    EXPECT_FALSE(b.harness.lines("say").empty());
}

TEST(Cues, f9_turns_them_off_and_on_and_off_they_neither_print_nor_play) {
    CueBoard b;
    b.harness.folder.write("sounds/cues/edge.wav", wavefile());
    b.harness.folder.write("sounds/cues/report.wav", wavefile());
    Game& g = b.g;
    g.keypress(keyF9, 0);
    EXPECT_EQ(b.harness.lines("say"), std::vector<std::string>{"Cues off."});
    // Off is stored as a second line of 0 after the sound level. On is stored by leaving that line
    // out, as the end of this test shows.
    EXPECT_EQ(b.harness.folder.read("sound.ini"), " 10 \r\n 0 \r\n");
    g.menu = menunone;
    g.lookmode = lookcursor;
    g.cursora = 1;
    g.cursorb = 1;
    g.keypress(keyleft, 0);
    // With cues on, this turn would give shot, hit and report, so the empty list covers the turn's
    // events as well as the edge.
    g.Mob[b.frankie].action = "[Shoot,2,5]";
    g.endturn();
    EXPECT_EQ(b.cues(), std::vector<std::string>{});
    // Other sounds may still play, but only in slots below 50, as those from 50 up are the cues'.
    for (const auto& play : b.harness.sound.plays) EXPECT_LT(play.slot, 50);
    b.harness.recorder.clear();
    g.keypress(keyspace, 0);  // leave the log box's focus to the board again
    g.keypress(keyF9, 0);
    EXPECT_EQ(b.harness.lines("say").back(), "Cues on.");
    EXPECT_EQ(b.harness.folder.read("sound.ini"), " 10 \r\n");  // as a file from before the cues
}

TEST(Cues, sound_ini_keeps_them_and_a_file_from_before_them_leaves_them_on) {
    // Only a second line of 0 turns the cues off; 2 or "no" leaves them on. If the level itself
    // cannot be read, as with "loud", the level falls back to 10 and the 0 after it is ignored as
    // well.
    const struct {
        const char* content;
        int level;
        bool on;
    } files[] = {{" 8 \r\n", 8, true},       {" 8 \r\n 0 \r\n", 8, false}, {"3\n1\n", 3, true},
                 {" 8 \r\n 2 \r\n", 8, true}, {" 8 \r\nno\r\n", 8, true},  {"loud\r\n 0 \r\n", 10, true}};
    for (const auto& f : files) {
        Harness h;
        // Written before start(), which is when the settings are read.
        h.folder.write("sound.ini", f.content);
        Game& g = h.start();
        EXPECT_EQ(g.soundlevel, f.level) << f.content;
        EXPECT_EQ(g.cueson, f.on) << f.content;
    }
}

TEST(Cues, the_scripted_mode_prints_f9_and_keeps_it_for_the_next_run) {
    TempFolder dir;
    EXPECT_EQ(transcript("F9\n", dir.path), "say: Cues off.\n");
    // A second run in the same folder: F9 turns the cues on here only because the first run saved
    // them as off.
    EXPECT_EQ(transcript("F9\n", dir.path), "say: Cues on.\n");
    EXPECT_EQ(dir.read("sound.ini"), " 10 \r\n");
}
