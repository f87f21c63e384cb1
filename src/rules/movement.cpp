// The movement and fighting-stance options: Move, Dive, Hook, Target, Don't target anyone.
#include <algorithm>

#include "state/sides.h"
#include "rules/compass.h"
#include "rules/tags.h"
#include "campaign/story.h"
#include "rules/names.h"
#include "rules/action_table.h"

using tags::has;

namespace {

// The direction an option ends with; North when it names none.
const compass::Heading& direction(const std::string& option) {
    const compass::Heading* h = compass::endingof(option);
    return h != nullptr ? *h : compass::north;
}

std::string word(const compass::Heading& d) { return std::string(d.word); }

// True when the heading leaves the column alone. step and dohook choose by it which coordinate to
// change and remember.
bool vertical(const compass::Heading& d) { return d.da == 0; }

// One step, remembering the coordinate that changes.
void step(MobRecord& m, const compass::Heading& d) {
    // The old value must be saved before it is overwritten: from b 4 with db 1, lastb becomes 4
    // and b 5. The other remembered coordinate keeps its earlier value. No edge is tested here.
    if (vertical(d)) {
        m.lastb = m.b;
        m.b = m.b + d.db;
    } else {
        m.lasta = m.a;
        m.a = m.a + d.da;
    }
}

}  // namespace

bool domove(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    MobRecord& hero = board.Mob[deed.hero];
    const compass::Heading& d = direction(option);
    step(hero, d);
    // dodive reads this mark to choose its wording; the hero's `acted` is left alone, unlike in
    // the other deeds that move or aim.
    hero.moved = 1;
    deed.narrator.log(hero.name + " moves to the " + word(d) + ".  ");
    return true;
}

bool dostopfighting(const Deed& deed) {
    BoardState& board = deed.board;
    MobRecord& hero = board.Mob[deed.hero];
    hero.target = 0;
    const std::string fight = "[Fight]";
    // Each search starts again from the front after an erase, so every copy goes, and the loop
    // ends because the text shortens each time. Other tags in the action survive.
    for (size_t at = hero.action.find(fight); at != std::string::npos; at = hero.action.find(fight)) {
        hero.action.erase(at, fight.size());
    }
    deed.narrator.log(hero.name + " holds back from proactively engaging in hand to hand combat.  ");
    return true;
}

// Takes the name from what follows the deed's prefix, so the option must be at least as long as
// the prefix or substr throws. When nobody bears the name, nothing changes and the result is still
// true.
bool dotarget(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const std::string name = option.substr(deed.prefix().size());
    for (int t = 1; t <= board.mobcount && t < tableslots; t++) {
        // The loop runs on after a match: if several people share the name, each is logged and the
        // highest slot remains the target.
        if (board.Mob[t].name != name) continue;
        MobRecord& hero = board.Mob[deed.hero];
        hero.target = t;
        hero.acted = 1;
        // The whole action is replaced, so any other tag the hero had there is dropped.
        hero.action = "[Fight]";
        if (!has(board.Mob[t].status, "[Dazed]")) {
            deed.narrator.log(hero.name + " sizes up " + board.Mob[t].name + " for a fight.  ");
        } else {
            deed.narrator.log(hero.name + " crouches over " + board.Mob[t].name + " preparing to hit " + himorher(board.Mob[t].gender) +
                         " while he's down.  ");
        }
    }
    return true;
}

bool dodive(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    MobRecord& hero = board.Mob[deed.hero];
    const compass::Heading& d = direction(option);
    const std::string w = word(d);
    step(hero, d);
    hero.acted = 1;
    deed.spend();
    // Being engaged outranks having moved. The dive itself does not set `moved`, so the second
    // test tells whether the hero had moved before it.
    if (hero.engaged == 1) {
        deed.narrator.log(hero.name + " dives " + w + ", out of a fight.  ");
    } else if (hero.moved == 0) {
        deed.narrator.log(hero.name + " dives to the " + w + ".  ");
    } else {
        deed.narrator.log(hero.name + " dives " + w + ", to get more distance.  ");
    }
    return true;
}

// Knocks down the enemies between the hero and the edge, logs it, and only then puts the hero on
// the edge tile. The last coordinate is saved at the start, while the hero still stands on the old
// tile.
bool dohook(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    MobRecord& hero = board.Mob[deed.hero];
    const compass::Heading& d = direction(option);
    if (vertical(d)) {
        hero.lastb = hero.b;
    } else {
        hero.lasta = hero.a;
    }
    hero.acted = 1;
    deed.spend();
    std::string message = hero.name + " fires a grappling hook " + word(d) + ".  ";

    // From the far edge back to the hero's own tile; someone pushed onto a passed tile is not met again.
    // The line stays on the board's tiles, so a hero standing off the board walks no further than it.
    const int last = std::clamp(vertical(d) ? board.maxb : board.maxa, 1, boardslots - 1);
    const int own = std::clamp(vertical(d) ? hero.b : hero.a, 1, last);
    // The sign of da + db tells which edge the hook flies to. With last 6, a hero at column 3 and
    // da 1, edge is 6 and towardhero -1, so columns 6, 5, 4 and 3 are visited.
    const int edge = d.da + d.db < 0 ? 1 : last;
    const int towardhero = edge <= own ? 1 : -1;
    int found = 0;
    // The loop has no condition of its own. It ends at the hero's tile, which is always reached
    // because own is clamped to 1 to last and the walk starts at one end. Enemies on that tile are
    // hit too.
    for (int line = edge;; line += towardhero) {
        const int tilea = vertical(d) ? hero.a : line;
        const int tileb = vertical(d) ? line : hero.b;
        for (int s = 1; s <= board.mobcount && s < tableslots; s++) {
            MobRecord& m = board.Mob[s];
            // Anyone with a status already is passed over, neither pushed nor dazed a second time.
            if (!m.status.empty() || m.health <= 0 || m.aliance != sideenemies || m.a != tilea || m.b != tileb) continue;
            // One tile further, never past the edge the hook flies to.
            if (vertical(d))
                m.b = d.db < 0 ? std::max(m.b - 1, 1) : std::min(m.b + 1, board.maxb);
            else
                m.a = d.da < 0 ? std::max(m.a - 1, 1) : std::min(m.a + 1, board.maxa);
            m.status += "[Dazed]";
            // Clearing the action cancels whatever the enemy had prepared, an aimed shot included.
            m.action.clear();
            found++;
            message += m.name + namemarker(found);
        }
        if (line == own) break;
    }
    const std::string flew = " flew past.  ";
    // With nobody hit there is no marker to replace, so the log gets the opening sentence alone.
    deed.narrator.log(joinnames(message, found, " was knocked to the ground as " + hero.name + flew,
                           " were knocked to the ground as " + hero.name + flew));
    // The board is read again: the log lets other events run first.
    if (vertical(d))
        hero.b = d.db < 0 ? 1 : board.maxb;
    else
        hero.a = d.da < 0 ? 1 : board.maxa;
    return true;
}
