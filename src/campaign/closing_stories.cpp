// The texts of the closing stories of the test mission and of campaign missions 1 and 2.
#include "campaign/closing_stories.h"

namespace {

// Holds the closing stories as fixed lists, one string a paragraph, and hands out the list for a
// mission number. The texts keep their placeholders: `Game::closingstory` passes each paragraph
// through `translate` and joins them with blank lines. $AHE and $AHIS begin with $A, so replacing
// plain $A first would leave a name with HE or HIS stuck to it.
const std::vector<std::string> mission0story = {
    "This testing mission has no exit story.",
    "Umm, to write one real quick lets just assume $A and $B tie up the bad guys and chat with one of the more "
    "influential ones who has woken up.",
    "Yeah I guess that story works, just so there is something.  Mission complete.  Press Escape to continue.",
};

// Neighbouring literals without a comma join into one paragraph, so these lines make three. The
// spaces at the ends of the pieces separate words, and a lost comma would silently merge two
// paragraphs.
const std::vector<std::string> mission1story = {
    "Sirens from the ambulance can be heard in the distance, as well as a few police cars.  The old man should be "
    "in good hands now.",
    "$A drags the unconscious punks into the center of the room and ties them together with their own belts.  On "
    "the way out, $AHE breaks the front window of the parlor, and the shop's alarm starts to wail into the night.  "
    "Nobody will miss that noise for long.  The rest is a job for the police, and $AHE has no wish to be around "
    "when they arrive.",
    "$A vanishes back into the darkness of the alley before $AHE is spotted by anyone.  Mission complete.  Press "
    "Escape to continue.",
};

const std::vector<std::string> mission2story = {
    "A hard backhand slap across the face wakes Albert up.  He finds himself tied at the ankles and hanging upside "
    "down from a beam, a few steps from where the fight took place.",
    "What are you going to do to me?  the mobster asks with a shaky voice, clearly startled by his situation...",
    "$A stands at a sink back at the hideout, washing the blood from a pair of sore knuckles.  The questioning took "
    "most of the night, but it was worth it.  A valuable shipment for the mob boss Dosavic arrives at the docks in "
    "3 days.",
    "This must be something big, because Albert held out longer than expected.  He begged, he cursed, and he swore "
    "that Dosavic would have him killed for talking.  In the end $A got every detail of the delivery out of him.  "
    "Still, $AHE cannot remember the last time a man was that afraid of his own boss.",
    "Security is going to be tight, so it wouldn't be wise to handle this alone.",
    "$A dries $AHIS hands and picks up a walkie talkie.  'I need you back at base tomorrow.  We have an attack to "
    "plan.  Over.'",
    "'Roger that' a voice replies.  Mission complete.  Press Escape to continue.",
};

// A lasting empty list, because the function returns a reference and a temporary would be gone
// before the caller could read it.
const std::vector<std::string> nostory;

}  // namespace

// Any other number, such as 3, gets the empty list, so a loop over the paragraphs simply runs zero
// times. The caller receives a reference to the shared list, not a copy.
const std::vector<std::string>& closingparagraphs(int mission) {
    if (mission == 0) return mission0story;
    if (mission == 1) return mission1story;
    if (mission == 2) return mission2story;
    return nostory;
}
