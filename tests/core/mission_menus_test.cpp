// The test mission started from the Main menu: the board's two modes, the Options menu, the boxes
// and the way back to the Main menu.
#include "menus_helpers.h"

namespace {

const std::string arrows = "sound: /sounds/menu/arrows.wav\n";
const std::string enter = "sound: /sounds/menu/enter.wav\n";
// The capital M in this path counts: transcripts are compared character by character, so a change
// of case here fails the tests that expect this sound.
const std::string previous = "sound: /sounds/Menu/previous.wav\n";
std::string say(const std::string& text) { return "say: " + text + "\n"; }

// The Main menu opens with no entry spoken, so the first Down speaks Start new game and the second
// the test mission, which Enter then starts.
const char* const starttest = "Down\nDown\nEnter\n";
// The opening text is expected twice: as the story line, with its line breaks shown as escapes,
// and as the read line, without them. The blank say line falls between the two, and the order
// matters because the whole output is compared as one string.
const std::string heardstart =
    arrows + say("Start new game") + arrows +
    say("Test mission where you control 2 established heroes against many foes.") + enter +
    "story: Batman and Ironman storm into a pool hall, where several key figures in the mob have gathered.  Take "
    "them down.  Press Escape to continue.\\r\\n\\r\\n\n" +
    say("") +
    "read: Batman and Ironman storm into a pool hall, where several key figures in the mob have gathered.  Take "
    "them down.  Press Escape to continue.\n";
// The log box, opened with L, reads its first line: the mission's opening entry.
const std::string readlog = "read: -Mission 0 begins: Invade the mobster meeting at the pool hall.\n";
// Heard on each return to the Main menu from a mission: its title, then the entry Exit the game.
// The next Down speaks Start new game.
const std::string back = say("Main menu") + say("Exit the game");

}  // namespace

TEST(TestMission, shift_escape_closes_the_opening_story_and_returns_to_the_main_menu) {
    TempFolder dir;
    // Leaving from the story plays the previous sound after the menu has spoken. Leaving from the
    // board with the same keys, as the next test does, plays no sound at all.
    EXPECT_EQ(transcript(std::string(starttest) + "Shift+Escape\nDown\n", dir.path),
              heardstart + back + previous + arrows + say("Start new game"));
}

TEST(TestMission, escape_closes_the_story_and_the_board_starts_in_cursor_mode) {
    TempFolder dir;
    // Closing the story does not announce the cursor tile, so the first tile heard is the one
    // reached by Up: from B 5 to B 4, since Up lowers the number. An empty tile is spoken as its
    // name, a comma and a blank.
    EXPECT_EQ(transcript(std::string(starttest) + "Escape\nEnter\nUp\nShift+Escape\n", dir.path),
              heardstart + previous + say("B 4, ") + back);  // Enter on the board does nothing
}

TEST(TestMission, the_options_menu_speaks_each_option_with_its_description) {
    TempFolder dir;
    // The first Space enters the Options menu and names the selected hero, the second goes back to
    // the cursor and reads its tile, and the third selects Batman again. R repeats the current
    // option without an arrow sound, which is why the Bolas sentence is expected twice in a row at
    // the end.
    EXPECT_EQ(
        transcript(std::string(starttest) + "Escape\nSpace\nUp\nUp\nDown\nR\nSpace\nSpace\nShift+Escape\n", dir.path),
        heardstart + previous + say("Batman selected at location B 5.") + arrows +
            say("Bolas Henchman Joe.  The target's fighting ability is lowered, until they can free themselves from "
                "the net.") +
            arrows + say("Second wind.  The hero's fighting level rises back to full strength.") + arrows +
            say("Bolas Henchman Joe.  The target's fighting ability is lowered, until they can free themselves from "
                "the net.") +
            say("Bolas Henchman Joe.  The target's fighting ability is lowered, until they can free themselves from "
                "the net.") +
            say("B 5, 2 here.  Batman and Ironman.  ") + say("Batman selected at location B 5.") + back);
}

TEST(TestMission, the_log_closed_in_cursor_mode_announces_the_cursor_tile) {
    TempFolder dir;
    // Unlike closing the story, closing the log speaks the cursor tile, B 5. The Right that
    // follows reaches C 5, which shows that the board has the keys again and that the cursor did
    // not move while the log was open.
    EXPECT_EQ(transcript(std::string(starttest) + "Escape\nL\nEscape\nRight\n", dir.path),
              heardstart + previous + say("") + readlog + previous + say("B 5, 2 here.  Batman and Ironman.  ") +
                  say("C 5, "));
}

TEST(OptionsMenu, descriptions_are_chosen_by_the_whole_text_or_its_start) {
    struct Case {
        const char* option;
        const char* heard;
    };
    // What is heard starts with the option's own text, and a description follows only when one
    // matches. Kick Punk begins with Kick and a blank, so it is described; Kick alone lacks the
    // blank and is spoken bare, without even a full stop. Matching heeds case, so move gets
    // nothing although Move is described.
    const std::vector<Case> cases = {
        {"Move", "Move.  Moving is only allowed if you are not currently engaged in a fight, or in some way held in "
                 "place.  You can move only 1 tile per turn."},
        {"Shield", "Shield.  A shield is raised which protects the hero, and any allies on the same tile, from "
                   "incoming bullets."},
        {"Throw chair", "Throw chair.  Throwing a person or table will send them 1 tile in the direction they are "
                        "thrown.  Any enemies on that new tile will be dazed when they are hit."},
        {"Kick Punk", "Kick Punk.  The hero moves into the target's tile, pushing them 1 tile further back.  The "
                      "kicked enemy will be stunned."},
        {"Grapnel Tony", "Grapnel Tony.  The target is grabbed and pulled to the hero's location, injured, and left "
                         "stunned."},
        {"Heal Ann", "Heal Ann.  Health is restored to the person, but not above their maximum."},
        {"Combo Joe", "Combo Joe.  A normal melee fight is performed, but for this moment the fighting skill of the "
                      "hero is doubled."},
        {"Headbutt Al", "Headbutt Al.  A flat amount of damage is dealt to both the target and the hero.  It's a way "
                        "to damage someone regardless of their fighting level."},
        {"Dust Al", "Dust Al.  The fighting ability of the target is greatly reduced."},
        {"Blast Al", "Blast Al.  A ranged blast causes damage, and can disarm enemies with guns."},
        {"Flip table", "Flip table"},
        {"Target Punk", "Target Punk"},
        {"Don't target anyone", "Don't target anyone"},
        {"Dive North", "Dive North"},  // the exact names take no direction
        {"Kick", "Kick"},              // a prefix needs its blank
        {"move", "move"},
    };
    for (const Case& c : cases) {
        // A new harness for each case keeps the option list at one line and the recorded speech at
        // one sentence.
        Harness h;
        Game& g = h.start();
        g.menu = 3;
        // menupos counts from 1 while List2 counts from 0, so position 1 is the option added on
        // the next line.
        g.menupos = 1;
        g.List2.additem(c.option);
        press(h, {"R"});
        EXPECT_EQ(h.lines("say"), std::vector<std::string>{c.heard}) << c.option;
    }
}

TEST(OptionsMenu, an_empty_list_refuses_every_key_with_one_sentence) {
    Harness h;
    Game& g = h.start();
    g.menu = 3;
    press(h, {"Down", "Enter", "Escape"});
    const std::string refusal =
        "No more options this turn.  Press N to cycle to another character, or press E to end your turn.";
    // Down and Enter still play their sounds before the refusal, while Escape gives the sentence
    // alone.
    EXPECT_EQ(recorded(h), arrows + say(refusal) + enter + say(refusal) + say(refusal));
}

TEST(TestMission, the_log_opened_over_the_story_gives_the_focus_back_to_the_story) {
    TempFolder dir;
    // The first Escape closes the log and speaks the tile even though the story is still open
    // beneath it. The second plays the previous sound again, which proves the story had the focus,
    // and only then does Up move the cursor to B 4.
    EXPECT_EQ(transcript(std::string(starttest) + "L\nEscape\nEscape\nUp\n", dir.path),
              heardstart + say("") + readlog + previous + say("B 5, 2 here.  Batman and Ironman.  ") + previous +
                  say("B 4, "));
}

TEST(OptionsMenu, the_option_list_selects_the_option_just_spoken_and_do_carries_it_out) {
    Harness h;
    Game& g = h.start();
    // These keys start the test mission, close its story and enter the Options menu, which fills
    // List2 with the options of the selected hero.
    press(h, {"Down", "Down", "Enter", "Escape", "Space"});
    ASSERT_EQ(g.List2.item(0), "Move");
    EXPECT_EQ(g.List2.listindex, -1);  // nothing spoken yet
    press(h, {"Down"});
    EXPECT_EQ(g.List2.selecteditem(), "Move");
    press(h, {"Down"});
    EXPECT_EQ(g.List2.listindex, 1);
    // From index 1 the first Up goes to 0 and the second passes the top, landing on count minus 1.
    // The Down below wraps the other way, back to Move at index 0, which the button then needs as
    // its selection.
    press(h, {"Up", "Up"});  // wraps to the last option
    EXPECT_EQ(g.List2.listindex, g.List2.count() - 1);
    press(h, {"Down"});
    // The Do button carries out the selected line: Move asks for its direction.
    std::vector<std::string> asked;
    // The answer has to be in place before the click, because the move asks for its direction
    // while the click is being handled. The title is kept to show that the question came exactly
    // once; w stands for West.
    h.window.answer = [&asked](const std::string&, const std::string& title) {
        asked.push_back(title);
        return std::string("w");
    };
    g.buttonclick(2);
    EXPECT_EQ(asked, (std::vector<std::string>{"Choose direction"}));
    // The report in List1 shows that the move was carried out and not merely asked about.
    EXPECT_EQ(g.List1.item(0), "Batman moves to the West.");
}
