// The story paragraphs told when each mission begins, with the heroes' placeholders unreplaced.
#include "campaign/mission_tables.h"

namespace {

// Holds the opening stories as fixed lists, one string a paragraph, and picks one by mission
// number. The lists are constant and live as long as the program, so a caller gets a reference
// without copying. Placeholders such as $A, $B, $AHE, $AHIS and $AHIM are still in the text and
// have to be replaced before it is shown or spoken. Each list closes with the prompt to press
// Escape, so a paragraph added at the end belongs before that sentence.
const std::vector<std::string> test = {
    "$A and $B storm into a pool hall, where several key figures in the mob have gathered.  Take them down.  "
    "Press Escape to continue."};

// Seven paragraphs: only a comma between literals starts a new one, while pieces without a comma
// are joined, which is why they carry their own space at the break.
const std::vector<std::string> tattooparlor = {
    "Another typical night in the city.  Rain drums on the rooftops, and somewhere far below a car alarm "
    "whines.  Here the wail of police sirens is as common as thunder.",
    "$A, on $AHIS nightly patrol, crouches at the edge of a rooftop above the old market.  Distant voices drift "
    "up from the streets below, broken by bursts of laughter.  Frowning, $AHE stops to listen.",
    "Could this be a group of drunkards stumbling home from the bars?  $A holds still and listens harder.  "
    "Beneath the laughter, a thin voice is pleading for help.  Someone is in trouble.",
    "Leaping between buildings, $A races toward the voices.  In a narrow alley an old man lies beaten on the wet "
    "ground, barely conscious.",
    "$A places an emergency call on a burner phone, asking for an ambulance for the old man.  Then $AHE follows "
    "the attackers' tracks through the puddles and out of the alley.",
    "When $A catches up, $AHE sees three punks push their way into a small tattoo parlor.  They are still "
    "laughing about the old man, and $AHE clenches a fist.",
    "The painted windows hide the interior of the parlor from the street.  Help for the old man is on its way, "
    "but so might be more of the punks' friends, so $A decides to strike before anyone else arrives.  The door "
    "swings open without a sound, and the vigilante steps inside.  Press Escape to continue."};

// Six paragraphs. In "$AHE's" the ending follows the placeholder directly, so whatever replaces
// $AHE must leave the characters after it alone.
const std::vector<std::string> poolhallmeeting = {
    "In a secluded room of the hideout, $A sits among a hundred radios, each fed by a listening device hidden "
    "somewhere in the city.  Night after night the voices tell $AHIM little of worth.  Tonight, at last, $A "
    "hears something important.",
    "Dosavic, the mob boss, has called for a meeting of his lieutenants.  They are to gather at a pool hall on "
    "the west edge of town.  Such meetings are rare, and never held without reason.  The mob must be planning "
    "something big.",
    "$A sits on the edge of a balcony, across the street from the pool hall, and watches.  Car after car pulls "
    "up, and more guards take their places at the door.  Below $AHIM, the security grows tighter by the minute.",
    "If $A is going to get any into from the men inside, $AHE's going to have to act now, and get out before "
    "too many more show up.",
    "Several mobsters sit at a table, smoking and talking in low voices.  Outside, a bottle breaks, followed by "
    "a few muffled thumps.  Some of the men reach for their pistols.",
    "Crash!  One of the guards posted outside is thrown through the door, and $A steps inside.  Press Escape to "
    "continue."};

// The empty strings are elements too: the list has eight entries, with text only in the first and
// the last, so code that walks it must cope with empty paragraphs.
const std::vector<std::string> dock = {
    "I don't have a mission 3 yet.  For now it's just mission 2 again, and if you beat it the game probably "
    "just crashes, haha.",
    "", "", "", "", "", "",
    ".  Press Escape to continue."};

}  // namespace

// Unlike `closingparagraphs`, this never returns an empty list: mission 0 and any number without a
// case, such as 4 or -1, get the test mission's story. A new mission therefore needs its own case
// here, or it opens with the wrong text and no error.
const std::vector<std::string>& missionstory(int mission) {
    switch (mission) {
        case 1: return tattooparlor;
        case 2: return poolhallmeeting;
        case 3: return dock;
        default: return test;
    }
}
