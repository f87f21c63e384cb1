// The arrows answer the direction dialog at once, as its letter and Enter would: in every front end
// through the dialog's own key rule, and in the scripted mode on the line right after it opens
// (the real terminal's dialog is tested with the terminal's other keys).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "contract/keycodes.h"
#include "dialog_listener.h"
#include "menus_helpers.h"

namespace {

const std::string directionprompt = "Enter N S E W to choose your direction, or leave blank to cancel.";


}  // namespace

TEST(DirectionArrows, each_arrow_accepts_the_direction_dialog_with_its_letter_and_no_other_dialog) {
    const std::vector<std::pair<int, const char*>> cases = {
        {keyup, "n"}, {keydown, "s"}, {keyleft, "w"}, {keyright, "e"}};
    for (const auto& [key, letter] : cases) {
        DialogListener l;
        l.dialogopened(directionprompt);
        l.dialogtext("x");  // typed before the arrow: the arrow's answer stands alone
        EXPECT_EQ(l.dialogkey(key), DialogKey::accept) << letter;
        EXPECT_EQ(l.dialogtyped(), letter);
        // Another dialog, a name's, takes no answer from the arrows.
        DialogListener name;
        name.dialogopened("Enter a name.");
        name.dialogtext("A");
        EXPECT_EQ(name.dialogkey(key), DialogKey::none) << letter;
        EXPECT_EQ(name.dialogtyped(), "A");
    }
    DialogListener typed;
    typed.dialogopened(directionprompt);
    typed.dialogtext("w");  // typing stays as it is
    EXPECT_EQ(typed.dialogkey(keyenter), DialogKey::accept);
    EXPECT_EQ(typed.dialogtyped(), "w");
    EXPECT_EQ(typed.dialogkey(keyhome), DialogKey::none);
}

// In the scripted mode the arrow line right after the dialog answers it; a later arrow is a key again.
TEST(DirectionArrows, an_arrow_line_after_the_direction_dialog_answers_it_in_the_scripted_mode) {
    struct Case {
        const char* arrow;
        const char* moved;
    };
    const std::vector<Case> cases = {{"Up", "Batman moves to the North."},
                                     {"Left", "Batman moves to the West."},
                                     {"Right", "Batman moves to the East."}};
    for (const Case& c : cases) {
        TempFolder dir;
        // The test mission; Space picks Batman at B 5, Down and Enter take Move.
        const std::string out =
            transcript(std::string("Down\nDown\nEnter\nEscape\nSpace\nDown\nEnter\n") + c.arrow + "\nDown\n", dir.path);
        const auto said = linesof(out, "say");
        EXPECT_NE(std::find(said.begin(), said.end(), c.moved), said.end()) << c.arrow << "\n" << out;
        EXPECT_EQ(out.find("msgbox: Canceled"), std::string::npos) << c.arrow;
    }
    // Down from B 5 leaves the board: refused as the letter s is.
    TempFolder dir;
    const std::string down = transcript("Down\nDown\nEnter\nEscape\nSpace\nDown\nEnter\nDown\n", dir.path);
    TempFolder typed;
    const std::string letter = transcript("Down\nDown\nEnter\nEscape\nSpace\nDown\nEnter\ntype s\n", typed.path);
    EXPECT_EQ(down, letter);
    EXPECT_NE(down.find("msgbox: Canceled | Vantrel"), std::string::npos);
}
