// The spoken sentence for one tile of the board.
#include <vector>

#include "state/sides.h"
#include "state/game_state.h"

namespace {

// "a", "a and b", "a, b and c", then the ending.
std::string joinlist(const std::vector<std::string>& entries, const std::string& ending) {
    std::string text;
    for (size_t k = 0; k < entries.size(); k++) {
        text += entries[k];
        // With three entries, k = 0 adds ", ", k = 1 adds " and " and k = 2 adds the ending; an
        // empty list never gets here, so it yields no ending either.
        text += k + 1 == entries.size() ? ending : k + 2 == entries.size() ? " and " : ", ";
    }
    return text;
}

// Only the strongest state is named.
std::string stateword(const std::string& status) {
    // A status can hold several tags, so the order of these tests decides which one is spoken; the
    // trailing space lets the word stand directly before a name.
    if (status.find("[Dazed]") != std::string::npos) return "dazed ";
    if (status.find("[Netted]") != std::string::npos) return "netted ";
    if (status.find("[Pinned]") != std::string::npos) return "pinned ";
    return "";
}

}  // namespace

void Game::saytile(int tempa, int tempb) {
    // Guards the tiletag index: a position outside the array is still spoken, just without tags.
    const bool onboard = tempa >= 0 && tempa < boardslots && tempb >= 0 && tempb < boardslots;
    const std::string tags = onboard ? tiletag[tempa][tempb] : std::string();

    std::string sentence;
    if (tags.find("[Smoke]") != std::string::npos) sentence = "Smokey ";
    sentence += saycoords(tempa) + " " + std::to_string(tempb) + ", ";

    std::vector<std::string> heroes, enemies;
    for (int i = 1; i <= mobcount && i < tableslots; i++) {
        const MobRecord& m = Mob[i];
        // The fallen keep their slot and position, so health decides who is counted.
        if (m.health <= 0 || m.a != tempa || m.b != tempb) continue;
        if (m.aliance == sideheroes) heroes.push_back(stateword(m.status) + m.name);
        if (m.aliance == sideenemies) enemies.push_back(stateword(m.status) + m.name);
    }
    const size_t people = heroes.size() + enemies.size();
    // One hero and two enemies give "3 here.  A.  B and C.  "; a side with nobody adds nothing.
    if (people > 0) sentence += std::to_string(people) + " here.  " + joinlist(heroes, ".  ") + joinlist(enemies, ".  ");

    if (tags.find("[Table]") != std::string::npos) sentence += "There is an overturned table here providing cover.  ";

    std::vector<std::string> furniture;
    for (int i = 1; i <= itemcount && i < tableslots; i++) {
        if (Item[i].health > 0 && Item[i].a == tempa && Item[i].b == tempb) furniture.push_back(Item[i].name);
    }
    // The single space as ending joins the last name to "here."
    if (!furniture.empty()) sentence += "There is a " + joinlist(furniture, " ") + "here.";

    sayit(sentence);
}
