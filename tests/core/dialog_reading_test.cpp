// What the text-input dialog reads aloud as the player types and deletes, written once for every
// front end: each character itself, a blank by name.
#include <gtest/gtest.h>

#include <vector>

#include "contract/keycodes.h"
#include "dialog_listener.h"

TEST(DialogReading, a_typed_or_deleted_blank_is_read_as_space_and_every_other_character_as_itself) {
    DialogListener l;
    l.dialogopened("Enter a name.");
    for (const char* typed : {"A", " ", "\u00e9", " "}) l.dialogtext(typed);
    EXPECT_EQ(l.dialogtyped(), "A \u00e9 ");
    for (int k = 0; k < 3; k++) EXPECT_EQ(l.dialogkey(keybackspace), DialogKey::none);
    EXPECT_EQ(l.dialogtyped(), "A");
    EXPECT_EQ(l.read, (std::vector<std::string>{"Enter a name.", "A", "space", "\u00e9", "space", "space", "\u00e9",
                                                "space"}));
}
