// Joining the names of several people in one sentence.
#include "harness.h"
#include "rules/names.h"

TEST(Names, one_two_and_three_names_with_their_endings) {
    // Each name is followed by the marker of its number. Joining turns the markers into commas,
    // "and" or the ending, and leaves text before the first name alone.
    const std::string one = "Hook.  " + std::string("Ann") + namemarker(1);
    EXPECT_EQ(joinnames(one, 1, " was hit.  ", " were hit.  "), "Hook.  Ann was hit.  ");
    const std::string two = "Ann" + namemarker(1) + "Bob" + namemarker(2);
    EXPECT_EQ(joinnames(two, 2, " was hit.  ", " were hit.  "), "Ann and Bob were hit.  ");
    const std::string three = "Ann" + namemarker(1) + "Bob" + namemarker(2) + "Cat" + namemarker(3);
    EXPECT_EQ(joinnames(three, 3, " was hit.  ", " were hit.  "), "Ann, Bob and Cat were hit.  ");
    // With no names neither ending is added.
    EXPECT_EQ(joinnames("Nobody.  ", 0, " was hit.  ", " were hit.  "), "Nobody.  ");
}

TEST(Names, ten_names_do_not_confuse_marker_1_with_marker_10) {
    std::string message;
    // Only the marker before the last name becomes "and": n9, not n1, must be followed by it.
    for (int k = 1; k <= 10; k++) message += "n" + std::to_string(k) + namemarker(k);
    EXPECT_EQ(joinnames(message, 10, "!", "."), "n1, n2, n3, n4, n5, n6, n7, n8, n9 and n10.");
}
