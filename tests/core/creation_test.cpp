// The Creation menu: naming, gender, the three bonuses, and recruiting with its abilities.
#include <algorithm>

#include "menus_helpers.h"
#include "state/utf8text.h"

namespace {

// These strings are built at start-up from top to bottom. arrows and enter must stay above the
// constants that join them, which would otherwise be put together from strings not yet
// constructed.
const std::string arrows = "sound: /sounds/menu/arrows.wav\n";
const std::string enter = "sound: /sounds/menu/enter.wav\n";
std::string say(const std::string& text) { return "say: " + text + "\n"; }

// From a fresh program to the Creation menu of slot 1, as the lines it prints.
const char* const tocreation = "Down\nEnter\nEnter\nEnter\n";
// The second Enter gives two sounds: its own, then the arrow sound as the menu steps from the
// welcome to its first line. The third Enter opens the creation menu, whose heading is the last
// thing heard.
const std::string heardtocreation = arrows + say("Start new game") + enter + say("Welcome to your hideout.") + enter +
                                    arrows + say("Press Enter to recruit your first vigilante.") + enter +
                                    say("Create your character");

// The loaded game's lines, then slot 2 opened for creation.
const std::string heardtoslot2 = arrows + say("Start new game") +
                                 arrows + say("Test mission where you control 2 established heroes against many foes.") +
                                 arrows + say("About") + arrows + say("Load saved game") + enter + say("Game loaded.") +
                                 arrows;

}  // namespace

TEST(Creation, a_vigilante_is_named_given_a_gender_and_each_bonus_through_its_three_values) {
    TempFolder dir;
    // tocreation is a plain char pointer, so it is made a std::string before anything can be added
    // to it. The line starting with "type" answers the dialog that the Enter before it opened.
    // Each of the next four groups steps down once and presses Enter three times, which takes a
    // choice of three values full circle back to where it began.
    const std::string script = std::string(tocreation) +
                               "Down\nEnter\ntype  Night  Owl \n"
                               "Down\nEnter\nEnter\nEnter\n"
                               "Down\nEnter\nEnter\nEnter\n"
                               "Down\nEnter\nEnter\nEnter\n"
                               "Down\nEnter\nEnter\nEnter\n"
                               "Down\nEnter\nDown\n";
    const std::string prompt = "Enter your vigilantes name, or leave blank to cancel.";
    // The expected text is the whole transcript in order, sounds included, so a missing, extra or
    // swapped line fails the test. A bonus is spoken with its place when reached ("First bonus,
    // Agility.") and without it when changed ("Combat bonus.").
    EXPECT_EQ(
        transcript(script, dir.path),
        heardtocreation + arrows + say("PersonMan.  Press Enter to set a new name.") + enter + say(prompt) +
            "dialog: " + prompt + " | Name\n" + say("Name set to NightOwl") +
            arrows + say("This vigilante is a male.  Press Enter to change it.") +
            enter + say("Set to female.") + enter + say("Set to genderless.") + enter + say("Set to male.") +
            arrows +
            say("First bonus, Agility.  Helps your vigilante duck out of bad situations or get into the fight quicker.  "
                "Press Enter to change it.") +
            enter + say("Combat bonus.  Makes this vigilante more brutal in hand-to-hand combat.  Press Enter to change it.") +
            enter +
            say("Holding bonus.  Sometimes you want to keep enemies right where they are, or limit their abilities.  "
                "Press Enter to change it.") +
            enter +
            say("Agility bonus.  Helps your vigilante duck out of bad situations or get into the fight quicker.  Press "
                "Enter to change it.") +
            arrows +
            say("Second bonus, Shadow.  Why fight fair when you can blind or sneak up on your enemies?  Press Enter to "
                "change it.") +
            enter +
            say("Fists and feet bonus.  It all comes down to fists in faces and boots up places.  Press Enter to change "
                "it.") +
            enter + say("Travel bonus.  Closing distances can be very important.  Press Enter to change it.") + enter +
            say("Shadow bonus.  Why fight fair when you can blind or sneak up on your enemies?  Press Enter to change "
                "it.") +
            arrows + say("Third bonus, Techno.  Some problems are solved with an energy blast.  Press Enter to change it.") +
            enter + say("Defence bonus.  Protecting yourself and your team is a nobel act.  Press Enter to change it.") +
            enter + say("Strength bonus.  Physical strength has many benefits in close combat.  Press Enter to change it.") +
            enter + say("Techno bonus.  Some problems are solved with an energy blast.  Press Enter to change it.") +
            arrows + say("Finish character creation") + enter + say("NightOwl recruited.  Back at the hideout.") +
            arrows + say("NightOwl has no upgrade points to spend."));
}

TEST(Creation, genders_are_spoken_as_reached_and_the_menu_escapes_to_finish) {
    TempFolder dir;
    // The gender line is reached twice, male and then female, to show that it speaks the current
    // value and not the default. Escape jumps to the finish line without an arrow sound, and the
    // Up after it lands on the line just above, the third bonus.
    EXPECT_EQ(transcript(std::string(tocreation) + "Down\nDown\nEnter\nUp\nDown\nEnter\nDown\nEscape\nUp\n", dir.path),
              heardtocreation + arrows + say("PersonMan.  Press Enter to set a new name.") + arrows +
                  say("This vigilante is a male.  Press Enter to change it.") + enter + say("Set to female.") + arrows +
                  say("PersonMan.  Press Enter to set a new name.") + arrows +
                  say("This vigilante is a female.  Press Enter to change it.") + enter + say("Set to genderless.") +
                  arrows + say("First bonus, Agility.  Helps your vigilante duck out of bad situations or get into "
                               "the fight quicker.  Press Enter to change it.") +
                  say("Finish character creation") + arrows +
                  say("Third bonus, Techno.  Some problems are solved with an energy blast.  Press Enter to change it."));
}

TEST(Creation, an_empty_answer_cancels_and_keeps_the_name) {
    TempFolder dir;
    const std::string prompt = "Enter your vigilantes name, or leave blank to cancel.";
    // A blank answer, then a line that is not an answer (which cancels and is taken as the next key).
    EXPECT_EQ(transcript(std::string(tocreation) + "Down\nEnter\ntype   \nEnter\nUp\n", dir.path),
              heardtocreation + arrows + say("PersonMan.  Press Enter to set a new name.") + enter + say(prompt) +
                  "dialog: " + prompt + " | Name\n" + say("Canceled.") + enter + say(prompt) + "dialog: " + prompt +
                  " | Name\n" + say("Canceled.") + arrows + say("Finish character creation"));
}

TEST(Creation, with_a_screen_reader_the_dialog_is_not_read_aloud_first) {
    Harness h;
    Game& g = h.start();
    // Mode 3 is the screen reader's. In the other tests the prompt is said before the dialog line;
    // here it must appear only after it, as "read".
    g.speechmode = 3;
    h.window.answer = [](const std::string&, const std::string&) { return std::string("Vex"); };
    press(h, {"Down", "Enter", "Enter", "Enter", "Down"});
    // Cleared after the way to the name line has been walked, so that the comparison below covers
    // the dialog alone.
    h.recorder.clear();
    press(h, {"Enter"});
    // The dialog reads its prompt itself, on the screen reader's channel.
    EXPECT_EQ(recorded(h), enter + "dialog: Enter your vigilantes name, or leave blank to cancel. | Name\n" +
                               "read: Enter your vigilantes name, or leave blank to cancel.\n" +
                               say("Name set to Vex"));
}

namespace {
// std::string's own fill constructor repeats a single char, and "ö" takes more than one in UTF-8,
// so whole pieces are joined here. A count of 0 or less gives an empty string.
std::string times(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; i++) out += piece;
    return out;
}
}  // namespace

TEST(Creation, a_name_keeps_no_blanks_and_no_line_breaks) {
    struct Case {
        std::string typed, name;
    };
    // Blanks, tabs, line breaks and the delete character are dropped wherever they stand. If
    // nothing is left, as with "\r\n ", the old name PersonMan stays. In the last row "ö" is the
    // hundredth character but takes bytes 100 and 101, so a cut by bytes would split it.
    const std::vector<Case> cases = {
        {" Night  Owl ", "NightOwl"}, {"Kara", "Kara"}, {"Ka\r\nra", "Kara"}, {"\tVex\x7f", "Vex"}, {"\r\n ", "PersonMan"},
        // A name keeps its first hundred characters, whole UTF-8 characters counted.
        {times("ö", 5000), times("ö", 100)}, {times("a", 99) + "ö b", times("a", 99) + "ö"},
    };
    for (const Case& c : cases) {
        Harness h;
        Game& g = h.start();
        // The answer is captured by reference, which holds because the harness is made and
        // destroyed within one turn of the loop, while c is still alive.
        h.window.answer = [&c](const std::string&, const std::string&) { return c.typed; };
        press(h, {"Down", "Enter", "Enter", "Enter", "Down", "Enter"});
        EXPECT_EQ(g.Mob[1].name, c.name);
    }
}

// Bytes that are not UTF-8 become U+FFFD, one for each, before the hundred characters are counted:
// continuation bytes alone counted as nothing, so that "A" and 5,000 of them were saved as a line
// that the next Load refused.
TEST(Creation, a_name_that_is_not_utf8_is_made_utf8_then_cut_and_loads_back_as_saved) {
    // The three bytes that encode U+FFFD in UTF-8.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string typed, name;
    };
    // "A" and 99 replacements make up the hundred characters of the first row, so the other 4,901
    // bytes are cut. A broken sequence gives one replacement for each of its bytes: two for the
    // overlong slash, three for the surrogate. The last row is cut by characters too: 100 of them,
    // 400 bytes long.
    const std::vector<Case> cases = {
        {"A" + std::string(5000, '\x80'), "A" + times(fffd, 99)},
        {"K\xFFra", "K" + fffd + "ra"},
        {"Vex\xC3", "Vex" + fffd},                                  // a character cut short
        {"\xC0\xAFx", fffd + fffd + "x"},                            // an overlong slash
        {"\xED\xA0\x80!", fffd + fffd + fffd + "!"},                // a surrogate
        {"Jos\xC3\xA9 \xF0\x9F\xA6\x87", "Jos\xC3\xA9\xF0\x9F\xA6\x87"},  // well-formed stays as typed
        {times("\xF0\x9F\xA6\x87", 150), times("\xF0\x9F\xA6\x87", 100)},
    };
    for (const Case& c : cases) {
        // Declared outside the inner block so that the saved text outlives the first harness and
        // its folder. The second harness starts as a new program and sees nothing but this text.
        std::string saved;
        {
            Harness h;
            Game& g = h.start();
            h.window.answer = [&c](const std::string&, const std::string&) { return c.typed; };
            press(h, {"Down", "Enter", "Enter", "Enter", "Down", "Enter", "Escape", "Enter"});
            // ASSERT leaves the whole test at once: if the name is wrong before saving, what the
            // load brings back says nothing.
            ASSERT_EQ(g.Mob[1].name, c.name);
            ASSERT_EQ(g.Mob[1].aliance, 1) << "recruited";
            g.mission = 1;
            g.savegame("game.sav");
            saved = h.folder.read("game.sav");
        }
        Harness h;
        Game& g = h.start();
        h.folder.write("game.sav", saved);
        g.loadgame("game.sav");
        // The full list of spoken lines is compared, so a refusal, or any line besides "Game
        // loaded.", fails here even if the name happens to match.
        EXPECT_EQ(h.lines("say"), std::vector<std::string>{"Game loaded."}) << c.name;
        EXPECT_EQ(g.Mob[1].name, c.name);
    }
}

// Each byte that starts no character, alone or before a letter, is one U+FFFD. Such a byte once
// shifted by a negative count while its character was read (the sanitizers' build stopped there).
TEST(Creation, every_byte_that_starts_no_utf8_character_becomes_one_replacement_character) {
    const std::string fffd = "\xEF\xBF\xBD";
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and never end the
    // loop.
    for (int byte = 0x80; byte <= 0xFF; byte++) {
        // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms,
        // and 0xF5 and up would lie beyond U+10FFFF. That leaves 0xC2 to 0xF4 as the bytes that
        // can start one, and these are passed over.
        const bool starts = (byte >= 0xC2 && byte <= 0xF4);
        if (starts) continue;
        const std::string alone(1, static_cast<char>(byte));
        EXPECT_EQ(validutf8(alone), fffd) << byte;
        // The letter must survive: a bad byte may not swallow the byte that follows it.
        EXPECT_EQ(validutf8(alone + "a"), fffd + "a") << byte;
    }
}

TEST(Creation, a_name_used_by_another_slot_in_another_case_is_refused_at_the_finish) {
    TempFolder dir;
    writesave(dir, 2, {vigilante("NightOwl", 1, 0)});
    // The name is accepted when typed and compared only at the finish. After the refusal the menu
    // stays on the finish line, so five Ups pass the three bonuses and the gender to reach the
    // name again, where Rook is typed and the second finish succeeds.
    EXPECT_EQ(transcript(std::string(loadfrommain) +
                             "Down\nDown\nEnter\nDown\nEnter\ntype nightowl\nEscape\nEnter\nUp\nUp\nUp\nUp\nUp\n"
                             "Enter\ntype Rook\nEscape\nEnter\n",
                         dir.path),
              heardtoslot2 + say("NightOwl has no upgrade points to spend.") + arrows +
                  say("Press Enter to recruit your second vigilante.") + enter + say("Create your character") +
                  arrows + say("PersonMan.  Press Enter to set a new name.") + enter +
                  say("Enter your vigilantes name, or leave blank to cancel.") +
                  "dialog: Enter your vigilantes name, or leave blank to cancel. | Name\n" +
                  say("Name set to nightowl") + say("Finish character creation") + enter +
                  say("This name has already been used.") + arrows +
                  say("Third bonus, Techno.  Some problems are solved with an energy blast.  Press Enter to change it.") +
                  arrows +
                  say("Second bonus, Shadow.  Why fight fair when you can blind or sneak up on your enemies?  Press "
                      "Enter to change it.") +
                  arrows +
                  say("First bonus, Agility.  Helps your vigilante duck out of bad situations or get into the fight "
                      "quicker.  Press Enter to change it.") +
                  arrows + say("This vigilante is a male.  Press Enter to change it.") + arrows +
                  say("nightowl.  Press Enter to set a new name.") + enter +
                  say("Enter your vigilantes name, or leave blank to cancel.") +
                  "dialog: Enter your vigilantes name, or leave blank to cancel. | Name\n" + say("Name set to Rook") +
                  say("Finish character creation") + enter + say("Rook recruited.  Back at the hideout."));
}

TEST(Creation, the_default_name_is_refused_when_another_slot_bears_it_in_lower_case) {
    Harness h;
    Game& g = h.start();
    // The saved vigilante takes slot 1 in lower case. Slot 2 is then finished without an answer
    // ever being set for the dialog, so it still bears the default PersonMan.
    writesave(h.folder, 2, {vigilante("personman", 2, 0)});
    press(h, {"Down", "Down", "Down", "Down", "Enter", "Down", "Down", "Enter", "Enter", "Escape", "Enter"});
    EXPECT_EQ(h.lines("say").back(), "This name has already been used.");
    // The refusal leaves slot 2 unrecruited and the player in the creation menu, where the name
    // can still be changed.
    EXPECT_EQ(g.Mob[2].aliance, 0);
    EXPECT_EQ(g.menu, 2);
}

TEST(Creation, the_finish_gives_fixed_values_and_the_bonus_abilities_third_bonus_first) {
    struct Case {
        int first, second, third;
        std::vector<std::pair<std::string, int>> abilities;
        int gun;
    };
    // The lists are in the order the abilities are given, and the order is compared too: Blast
    // comes first in the row whose third bonus is 1. That row is also the one with a gun, of 8. An
    // ability appears once with its number of uses, such as Dive with 2.
    const std::vector<Case> cases = {
        {2, 2, 1, {{"Blast", 1}, {"Combo", 3}, {"Kick", 1}, {"Headbutt", 1}}, 8},
        {3, 1, 2, {{"Shield", 1}, {"Heal", 1}, {"Dust", 1}, {"Smoke bombs", 1}, {"Pin", 1}, {"Bolas", 1}}, 0},
        {1, 3, 3, {{"Throw", 1}, {"Combo", 1}, {"Hook", 1}, {"Dive", 2}, {"Kick", 1}}, 0},
    };
    for (const Case& c : cases) {
        Harness h;
        Game& g = h.start();
        press(h, {"Down", "Enter", "Enter", "Enter"});  // the Creation menu of slot 1
        // Two entries are left in the slot on purpose. A finish that added to the list without
        // resetting the count would give two abilities too many.
        g.Mob[1].abilitycount = 2;                       // whatever the slot held is replaced
        g.Mob[1].upgradepoints = 3;                      // and the points are kept
        // A leftover gun of 5 must not survive: it becomes 8 in the first row and 0 in the others.
        g.Mob[1].gun = 5;
        g.bonus1 = c.first;
        g.bonus2 = c.second;
        g.bonus3 = c.third;
        press(h, {"Escape", "Enter"});
        const MobRecord& m = g.Mob[1];
        EXPECT_EQ(m.aliance, 1);
        EXPECT_EQ(m.type, 1);
        EXPECT_EQ(m.health, 8);
        EXPECT_EQ(m.maxhealth, 8);
        EXPECT_EQ(m.fight, 4);
        EXPECT_EQ(m.maxfight, 4);
        EXPECT_EQ(m.upgradepoints, 3);
        EXPECT_EQ(m.gun, c.gun);
        std::vector<std::pair<std::string, int>> given;
        // Abilities are numbered from 1, so the loop runs up to and including abilitycount.
        for (int j = 1; j <= m.abilitycount; j++) given.emplace_back(m.abilityname[j], m.abilityuses[j]);
        EXPECT_EQ(given, c.abilities) << c.first << c.second << c.third;
        EXPECT_EQ(g.menu, 5);
        EXPECT_EQ(g.menupos, 0);
    }
}

TEST(Creation, the_next_hero_key_does_not_move_the_creation_to_another_vigilante) {
    Harness h;
    Game& g = h.start();
    writesave(h.folder, 2, {vigilante("Kara", 2, 0)});
    h.window.answer = [](const std::string&, const std::string&) { return std::string("Rook"); };
    press(h, {"Down", "Down", "Down", "Down", "Enter", "Down", "Down", "Enter"});
    g.mobcount = 3;  // the roster as a mission left it
    g.Mob[1].abilitycount = 1;
    // N selects Kara while slot 2 is being created. The naming and the finish that follow must
    // still go to slot 2, and not to the slot now selected.
    press(h, {"N", "Down", "Enter", "Escape", "Enter"});
    const std::vector<std::string> said = h.lines("say");
    // Shows that N really did change the selection. If the key had been ignored, the checks below
    // would pass without testing anything.
    EXPECT_NE(std::find(said.begin(), said.end(), "Kara selected."), said.end());
    EXPECT_EQ(g.Mob[1].name, "Kara");
    // The finish replaces the ability list of the slot it works on, so a count still at 1 shows
    // that Kara's slot was left alone.
    EXPECT_EQ(g.Mob[1].abilitycount, 1);
    EXPECT_EQ(g.Mob[2].name, "Rook") << recorded(h);
    EXPECT_EQ(g.Mob[2].aliance, 1);
}

// Letters beyond ASCII: each pair differs only in case, and the last ones name different people.
TEST(Creation, names_in_other_alphabets_are_compared_without_regard_to_case) {
    struct Case {
        const char* recruited;
        const char* typed;
        bool refused;
        const char* kept = nullptr;  // the name kept, when it is not the one typed
    };
    // The saved name comes first, then the typed one. The pairs mix upper and lower case within a
    // name, so folding only one side would not make them equal. The two unlike pairs guard the
    // other way: dropping accents, or matching letters by their look, would refuse names that
    // differ.
    const std::vector<Case> cases = {
        {"jos\u00e9", "JOS\u00c9", true},                                   // Latin-1
        {"\u00c6sa\u00f8", "\u00e6SA\u00d8", true},                         // Latin-1, æ and ø
        {"\u0141ukasz\u017b", "\u0142UKASZ\u017c", true},                   // Latin Extended-A, Ł and Ż
        {"\u0110\u1ea0i", "\u0111\u1ea1I", true},                           // Vietnamese: Đ and Ạ
        {"\u0391\u03b8\u03b7\u03bd\u03ac", "\u03b1\u0398\u0397\u039d\u0386", true},  // Greek, with an accent
        {"\u041c\u0430\u0448\u0430\u0401", "\u043c\u0410\u0428\u0410\u0451", true},  // Cyrillic, with Ё
        {"Stra\u00dfe", "STRA\u1e9eE", true},                               // capital sharp s
        {"\u00de\u00f3ra", "\u00fe\u00d3RA", true},                             // Latin-1, capital thorn
        {"jos\u00e9", "JOSE", false},                                       // an accent is not a case
        {"\u0430\u0431", "ab", false},                                      // Cyrillic a is not Latin a
        // A saved name's bytes that are not UTF-8 are compared as they stand; typed, they become U+FFFD.
        {"Ren\xE9", "REN\xC9", false, "REN\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        Harness h;
        Game& g = h.start();
        writesave(h.folder, 2, {vigilante(c.recruited, 1, 0)});
        h.window.answer = [&c](const std::string&, const std::string&) { return c.typed; };
        press(h, {"Down", "Down", "Down", "Down", "Enter", "Down", "Down", "Enter", "Enter", "Enter", "Escape",
                  "Enter"});
        // Typed, the byte C9 becomes U+FFFD, while the saved E9 stays a raw byte. The two names
        // therefore differ, although as Latin-1 letters they would be a pair in two cases.
        const std::string kept = c.kept != nullptr ? c.kept : c.typed;
        // Holds for both outcomes: a refused name stays in the slot as typed and is not set back.
        EXPECT_EQ(g.Mob[2].name, kept);
        // The last spoken line tells the outcome: either the refusal or the recruiting, with the
        // name as kept.
        EXPECT_EQ(h.lines("say").back(), c.refused ? "This name has already been used."
                                                   : kept + " recruited.  Back at the hideout.")
            << c.typed;
    }
}
