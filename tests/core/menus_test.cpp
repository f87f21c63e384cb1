// The Main and Hideout menus and the walking rules, played through the scripted mode.
#include "menus_helpers.h"

namespace {

const std::string arrows = "sound: /sounds/menu/arrows.wav\n";
const std::string enter = "sound: /sounds/menu/enter.wav\n";

std::string say(const std::string& text) { return "say: " + text + "\n"; }

}  // namespace

// Five entries: the sixth Down wraps from the last to the first, and the next Up wraps back again.
// Escape goes to the exit entry without the arrow sound and without leaving the program.
TEST(MainMenu, walks_both_ways_with_wrap_around_and_escape_lands_on_exit) {
    TempFolder dir;
    EXPECT_EQ(transcript("Down\nDown\nDown\nDown\nDown\nDown\nUp\nUp\nEscape\n", dir.path),
              arrows + say("Start new game") +
              arrows + say("Test mission where you control 2 established heroes against many foes.") +
              arrows + say("About") +
              arrows + say("Load saved game") +
              arrows + say("Exit the game") +
              arrows + say("Start new game") +
              arrows + say("Exit the game") +
              arrows + say("Load saved game") +
              say("Exit the game"));
}

// A fresh menu stands at position 0, before its first entry. Enter only moves onto entry 1 and
// does not carry it out, which is why both sounds are heard. The other keys listed, apart from Up,
// land on the last entry with no sound at all.
TEST(MainMenu, a_fresh_menu_lands_on_its_first_entry_with_enter_and_on_its_last_with_other_keys) {
    struct Case {
        const char* key;
        std::string heard;
    };
    const std::vector<Case> cases = {
        {"Enter", enter + arrows + say("Start new game")},  // Enter counts as Right
        {"Up", arrows + say("Exit the game")},
        {"R", say("Exit the game")},
        {"Backspace", say("Exit the game")},
        {"Escape", say("Exit the game")},
        {"Delete", say("Exit the game")},
        {"KP+", say("Exit the game")},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        EXPECT_EQ(transcript(std::string(c.key) + "\n", dir.path), c.heard) << c.key;
    }
}

// Neither About nor the failed load moves the menu, so each following Down speaks the next entry.
// The script's final Down leaves no line, because the program has ended by then.
TEST(MainMenu, about_then_a_load_without_a_file_then_exit_with_its_pause) {
    TempFolder dir;
    EXPECT_EQ(transcript("Down\nDown\nDown\nEnter\nDown\nEnter\nDown\nEnter\nDown\n", dir.path),
              arrows + say("Start new game") +
              arrows + say("Test mission where you control 2 established heroes against many foes.") +
              arrows + say("About") +
              enter +
              say("I'm just testing to see if players are able to make sense of this game's mechanics and controls.  "
                  "I've enjoyed playing it, but I've been relying on visual input and don't know how well it will "
                  "translate into audio.  The readme.txt file should have the controls for how to play.") +
              arrows + say("Load saved game") +
              enter + say("File not found.") +
              arrows + say("Exit the game") +
              enter + say("Good bye.") + "exit\n");
}

// Escape only selects the exit entry; Enter carries it out. The pause is read from the harness
// window's clock, which stands at 1000 afterwards.
TEST(MainMenu, exit_pauses_one_second_and_ends_the_program) {
    Harness h;
    Game& g = h.start();
    press(h, {"Escape", "Enter"});
    EXPECT_TRUE(g.ended);
    EXPECT_TRUE(h.window.ended);
    EXPECT_EQ(h.window.clock, 1000);
    EXPECT_EQ(h.lines("say").back(), "Good bye.");
}

// The first line, a number with spaces around it, is followed by one that is no number. A file
// that exists but cannot be understood has its own message, different from that for a missing
// file, and the menu still stands on the load entry, as the last Down shows.
TEST(MainMenu, a_damaged_game_file_is_refused_and_the_menu_stays) {
    TempFolder dir;
    dir.write("game.sav", " 1 \r\nnot a number\r\n");
    EXPECT_EQ(transcript(std::string(loadfrommain) + "Down\n", dir.path),
              arrows + say("Start new game") +
              arrows + say("Test mission where you control 2 established heroes against many foes.") +
              arrows + say("About") + arrows + say("Load saved game") +
              enter + say("Error loading game.") + arrows + say("Exit the game"));
}

// The first Enter in the Hideout finds a fresh menu and speaks entry 1 without starting to
// recruit. Up wraps from entry 1 to entry 4. With no vigilante yet, Enter and Shift+Enter are
// refused in the same words, so the check for a vigilante comes before the request to hold Shift.
TEST(Hideout, start_new_game_opens_it_and_enter_on_a_fresh_menu_only_speaks_entry_1) {
    TempFolder dir;
    EXPECT_EQ(transcript("Down\nEnter\nEnter\nUp\nEnter\nShift+Enter\nDown\nDown\nEnter\nDown\nEnter\n", dir.path),
              arrows + say("Start new game") + enter + say("Welcome to your hideout.") +
              enter + arrows + say("Press Enter to recruit your first vigilante.") +
              arrows + say("Begin mission 1.") +
              enter + say("You must create a vigilante before you can proceede.") +
              enter + say("You must create a vigilante before you can proceede.") +
              arrows + say("Press Enter to recruit your first vigilante.") +
              arrows + say("Before recruiting your second vigilante, you must complete more missions.") +
              enter +  // held back: nothing beyond the sound
              arrows + say("Before recruiting your third vigilante, you must complete more missions.") + enter);
}

// The last argument of vigilante() is the number of points. One point takes "point" and "it", six
// take "points" and "them", and none has its own sentence and is refused on Enter. The mission
// spoken is one above the saved number, so a save at 1 offers mission 2, and plain Enter there
// only asks for Shift.
TEST(Hideout, speaks_points_singular_and_plural_and_refuses_spending_none) {
    TempFolder dir;
    writesave(dir, 1, {vigilante("Kara", 2, 1), vigilante("Rook", 1, 6), vigilante("Vex", 3, 0)});
    EXPECT_EQ(transcript(std::string(loadfrommain) + "Down\nDown\nDown\nEnter\nDown\nEnter\n", dir.path),
              arrows + say("Start new game") +
              arrows + say("Test mission where you control 2 established heroes against many foes.") +
              arrows + say("About") + arrows + say("Load saved game") +
              enter + say("Game loaded.") +
              arrows + say("Kara has 1 upgrade point.  Press Enter to spend it.") +
              arrows + say("Rook has 6 upgrade points.  Press Enter to spend them.") +
              arrows + say("Vex has no upgrade points to spend.") +
              enter + say("No upgrade points to spend.") +
              arrows + say("Begin mission 2.") +
              enter + say("Hold Shift and press Enter to begin the next mission."));
}

// A save at mission 2 opens the second place but not yet the third, so two empty places in one
// menu speak differently.
TEST(Hideout, the_second_vigilante_joins_after_mission_2_and_the_third_is_held_back) {
    TempFolder dir;
    writesave(dir, 2, {vigilante("Kara", 2, 0)});
    EXPECT_EQ(transcript(std::string(loadfrommain) + "Down\nDown\nDown\n", dir.path),
              arrows + say("Start new game") +
              arrows + say("Test mission where you control 2 established heroes against many foes.") +
              arrows + say("About") + arrows + say("Load saved game") +
              enter + say("Game loaded.") +
              arrows + say("Kara has no upgrade points to spend.") +
              arrows + say("Press Enter to recruit your second vigilante.") +
              arrows + say("Before recruiting your third vigilante, you must complete more missions."));
}

// The same keys on both sides of the limit. At mission 1 Enter gives its sound and nothing more,
// and menu 5, the Hideout, stays. At mission 2 it opens menu 2, where the character is created.
TEST(Hideout, the_second_vigilante_is_held_back_before_mission_2_and_recruited_from_it) {
    struct Case {
        int mission;
        std::string heard;
        int menu;
    };
    const Case cases[] = {
        {1, arrows + say("Before recruiting your second vigilante, you must complete more missions.") + enter, 5},
        {2, arrows + say("Press Enter to recruit your second vigilante.") + enter + say("Create your character"), 2},
    };
    for (const Case& c : cases) {
        Harness h;
        Game& g = h.start();
        // The save may be written after the game has started, because the file is read only when
        // the load entry is carried out.
        writesave(h.folder, c.mission, {vigilante("Kara", 2, 0)});
        press(h, {"Down", "Down", "Down", "Down", "Enter", "Down"});
        // Clears the walk through the Main menu and the words of entry 1, so that the comparison
        // covers entry 2 alone.
        h.recorder.clear();
        press(h, {"Down", "Enter"});
        EXPECT_EQ(recorded(h), c.heard) << "mission " << c.mission;
        EXPECT_EQ(g.menu, c.menu) << "mission " << c.mission;
    }
}

// Up on the freshly loaded Hideout lands on entry 4. With the saved number at 3 there is no next
// mission, so Shift makes no difference: both presses speak the same line, and neither raises the
// number nor leaves the menu.
TEST(Hideout, after_the_last_mission_entry_4_begins_nothing) {
    Harness h;
    Game& g = h.start();
    writesave(h.folder, 3, {vigilante("Kara", 2, 0)});
    press(h, {"Down", "Down", "Down", "Down", "Enter", "Up"});
    EXPECT_EQ(g.menu, 5);
    h.recorder.clear();
    press(h, {"Enter", "Shift+Enter"});
    EXPECT_EQ(recorded(h), enter + say("All missions are complete.") + enter + say("All missions are complete."));
    EXPECT_EQ(g.mission, 3);
    EXPECT_EQ(g.menu, 5);
}

// A save at mission 4, the mission from which the third vigilante is offered, loads: the Hideout
// offers the third place and has no mission left to begin.
TEST(Hideout, a_game_saved_at_mission_4_loads_offers_the_third_vigilante_and_begins_nothing) {
    TempFolder dir;
    // The two saved vigilantes fill entries 1 and 2, so the third Down reaches the empty third
    // place and the fourth the mission entry. Shift+Enter leaves the menu standing there, which is
    // why the following Up returns to the third place, where Enter begins the recruiting.
    writesave(dir, 4, {vigilante("Kara", 2, 0), vigilante("Rook", 1, 0)});
    EXPECT_EQ(transcript(std::string(loadfrommain) + "Down\nDown\nDown\nDown\nShift+Enter\nUp\nEnter\n", dir.path),
              arrows + say("Start new game") +
              arrows + say("Test mission where you control 2 established heroes against many foes.") +
              arrows + say("About") + arrows + say("Load saved game") +
              enter + say("Game loaded.") +
              arrows + say("Kara has no upgrade points to spend.") +
              arrows + say("Rook has no upgrade points to spend.") +
              arrows + say("Press Enter to recruit your third vigilante.") +
              arrows + say("All missions are complete.") +
              enter + say("All missions are complete.") +
              arrows + say("Press Enter to recruit your third vigilante.") +
              enter + say("Create your character"));
}

// Needs a vigilante in the save, since without one entry 4 refuses. The number rises as the
// mission begins, from 0 to 1, and menu and position both go to 0, the state of the board.
TEST(Hideout, shift_enter_on_entry_4_raises_the_mission_and_leaves_the_menus) {
    Harness h;
    Game& g = h.start();
    writesave(h.folder, 0, {vigilante("Kara", 2, 0)});
    press(h, {"Down", "Down", "Down", "Down", "Enter", "Up", "Shift+Enter"});
    EXPECT_EQ(g.mission, 1);
    EXPECT_EQ(g.menu, 0);
    EXPECT_EQ(g.menupos, 0);
}

// With flock 0 the position wraps round, with flock 1 it stops at the end: from 4, Right gives 1
// or stays at 4. A position outside 1 to 4 is brought back even by a key that does not move. Enter
// at 0, a fresh menu, gives 4 when wrapping and 1 when stopping, and 99 gives 4. Inside the range
// such a key changes nothing, as 27 at position 3 shows.
TEST(Walking, cycleme_wraps_or_stops_at_the_ends_and_99_asks_for_the_last_entry) {
    struct Case {
        int key, from, flock, to;
    };
    const std::vector<Case> cases = {
        {39, 4, 0, 1}, {39, 4, 1, 4}, {37, 1, 0, 4}, {38, 1, 1, 1}, {40, 2, 0, 3},
        {13, 0, 0, 4}, {13, 0, 1, 1}, {13, 99, 0, 4}, {40, 98, 1, 4}, {27, 3, 0, 3},
    };
    for (const Case& c : cases) {
        Harness h;
        Game& g = h.start();
        g.menupos = c.from;
        g.cycleme(c.key, 0, 4, c.flock);
        EXPECT_EQ(g.menupos, c.to) << c.key << " from " << c.from << " flock " << c.flock;
        // The sound follows the key, not the movement: Up at entry 1 with flock 1 stays where it
        // is and is still heard. Enter and Escape make no sound here, even when the position is
        // corrected.
        const bool arrow = c.key >= 37 && c.key <= 40;
        EXPECT_EQ(h.lines("sound"), arrow ? std::vector<std::string>{"/sounds/menu/arrows.wav"}
                                          : std::vector<std::string>{});
    }
}

TEST(ShiftEscape, returns_to_the_main_menu_on_exit_from_every_menu) {
    // The Main menu itself, the Hideout, Creation (after recruiting begins) and Upgrade (a hero with
    // points); the board's two modes are played in the test mission's own tests.
    TempFolder dir;
    // Six points let Enter on Kara open the Upgrade menu; with none it would be refused. The first
    // and last runs do not load this save.
    writesave(dir, 1, {vigilante("Kara", 2, 6)});
    const std::string back = say("Main menu") + say("Exit the game");
    const std::string loaded = arrows + say("Start new game") +
                               arrows + say("Test mission where you control 2 established heroes against many foes.") +
                               arrows + say("About") + arrows + say("Load saved game") + enter + say("Game loaded.");
    // The Up afterwards proves the position as well as the words: from the exit entry it speaks
    // the load entry.
    EXPECT_EQ(transcript("Down\nShift+Escape\nUp\n", dir.path),
              arrows + say("Start new game") + back + arrows + say("Load saved game"));
    EXPECT_EQ(transcript(std::string(loadfrommain) + "Shift+Escape\n", dir.path), loaded + back);
    // Here the proof is a Down, which wraps from the exit entry to the first one.
    EXPECT_EQ(transcript(std::string(loadfrommain) + "Down\nEnter\nShift+Escape\nDown\n", dir.path),
              loaded + arrows + say("Kara has 6 upgrade points.  Press Enter to spend them.") + enter +
                  say("Spend your points.") + back + arrows + say("Start new game"));
    // This run starts a new game instead of loading, so entry 1 of the Hideout is an empty place
    // and Enter on it leads into Creation. Leaving halfway asks for no confirmation.
    EXPECT_EQ(transcript("Down\nEnter\nDown\nEnter\nDown\nShift+Escape\n", dir.path),
              arrows + say("Start new game") + enter + say("Welcome to your hideout.") + arrows +
                  say("Press Enter to recruit your first vigilante.") + enter + say("Create your character") +
                  arrows + say("PersonMan.  Press Enter to set a new name.") + back);
}
