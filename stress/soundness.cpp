// What must hold after every key: table bounds, slot 0 untouched, people on the board, known tags,
// menu positions within their menus, the history within its 999 texts.
#include "stress/soundness.h"

#include <cmath>
#include <string_view>

namespace {

// Reads a game without changing it and returns the first broken rule as text, or an empty text.
// The order of the checks matters: the counts, the selection and the numbers are bounded first,
// and the later board checks use them as table indexes and in comparisons. Tag fields pass through
// eachtag, which cuts them up and asks a small test about each tag. The rules for the board apply
// while a mission or its options menu is open; the menu and settings rules apply in any state.
bool startswith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
bool endswith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Splits a field into its bracketed tags; false when anything stands outside a tag.
template <typename Each>
bool eachtag(std::string_view field, Each each) {
    // Each round takes one tag off the front: "[Dazed][Netted]" closes at index 6, gives the 7
    // characters "[Dazed]" and leaves "[Netted]". A missing bracket or a bracket inside a tag
    // fails, as does a tag the caller refuses; an empty field passes.
    while (!field.empty()) {
        if (field[0] != '[') return false;
        const size_t close = field.find(']');
        if (close == std::string_view::npos) return false;
        const std::string_view tag = field.substr(0, close + 1);
        if (tag.find('[', 1) != std::string_view::npos || !each(tag)) return false;
        field.remove_prefix(close + 1);
    }
    return true;
}

bool onlyknowntags(const std::string& status) {
    return eachtag(status, [](std::string_view tag) { return tag == "[Dazed]" || tag == "[Netted]" || tag == "[Pinned]"; });
}

// One to three digits with no sign or space, so "12" passes and "-1" or an empty text fails.
// Whether the tile lies on the board is not asked here.
bool wholenumber(std::string_view text) {
    if (text.empty() || text.size() > 3) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "[Fight]", "[Shield]", "[Reload]", "[Loaded]", a shoot tag at a tile, or a planned deed that ends
// with its direction ("[Kick West]", "[Throw chair North]", "[Throw Batman East]").
bool onlyknownactions(const std::string& action) {
    return eachtag(action, [](std::string_view tag) {
        if (tag == "[Fight]" || tag == "[Shield]" || tag == "[Reload]" || tag == "[Loaded]") return true;
        if (startswith(tag, "[Shoot,")) {
            // The tag holds at least "[Shoot," and "]", 8 characters, so the subtraction cannot
            // wrap. "[Shoot,3,12]" has 12 characters, which leaves the 4 of "3,12". A second comma
            // would land in the second part and fail as a number.
            const std::string_view inside = tag.substr(7, tag.size() - 8);
            const size_t comma = inside.find(',');
            return comma != std::string_view::npos && wholenumber(inside.substr(0, comma)) &&
                   wholenumber(inside.substr(comma + 1));
        }
        // The size test asks for at least one character of deed between the bracket and the space:
        // "[ West]" has 7 characters, not more than 6 + 1, and is refused. The deed's own wording
        // is not checked.
        for (const char* way : {" North]", " South]", " East]", " West]"})
            if (endswith(tag, way) && tag.size() > std::string_view(way).size() + 1) return true;
        return false;
    });
}

bool onlytiletags(const std::string& tags) {
    return eachtag(tags, [](std::string_view tag) { return tag == "[Smoke]" || tag == "[Table]"; });
}

// The highest position each menu allows. The options menu's length changes with its list; the
// board has no entries and gives 0, which the caller raises to 1.
int entries(const Game& g) {
    switch (g.menu) {
        case 1: return 5;
        case 2: return 6;
        case 3: return g.List2.count();
        case 4: return 18;
        case 5: return 4;
        default: return 0;
    }
}

bool untouched(const MobRecord& m) {
    const MobRecord blank{};
    return m.name.empty() && m.health == 0 && m.a == 0 && m.b == 0 && m.action.empty() && m.status.empty() &&
           m.abilitycount == 0 && m.abilityname == blank.abilityname && m.abilityuses == blank.abilityuses &&
           m.earned == 0 && m.upgradepoints == 0 && m.target == 0 && m.spawntime == 0;
}

// A NaN makes comparisons false, so without this check a person whose health is NaN would get past
// the test for health <= 0 below and count as alive.
bool finite(const MobRecord& m) {
    for (double v : {m.health, m.maxhealth, m.extra, m.extramax, m.fight, m.maxfight, m.extra2})
        if (!std::isfinite(v)) return false;
    return true;
}

std::string slotname(int s) { return "slot " + std::to_string(s); }

}  // namespace

std::string soundness(const Game& g, int lastkey) {
    if (g.mobcount < 0 || g.mobcount > 99) return "mobcount " + std::to_string(g.mobcount);
    if (g.itemcount < 0 || g.itemcount > 99) return "itemcount " + std::to_string(g.itemcount);
    // The three roster slots stay selectable even when fewer people are counted: with mobcount 0,
    // slots 1 to 3 are still accepted.
    if (g.selected < 1 || g.selected > std::max(g.mobcount, 3)) return "selected " + std::to_string(g.selected);
    if (!untouched(g.Mob[0])) return "slot 0 of the mob table was written";
    if (!g.Item[0].name.empty() || g.Item[0].health != 0) return "slot 0 of the item table was written";
    // Goes through the whole tables and not just up to mobcount and itemcount, so a bad value in a
    // slot outside the counts is found too.
    for (int s = 0; s <= 99; s++) {
        const MobRecord& m = g.Mob[s];
        if (!m.abilityname[0].empty() || m.abilityuses[0] != 0)
            return "entry 0 of the abilities of slot " + std::to_string(s) + " was written";
        if (!onlyknowntags(m.status)) return "unknown status of " + slotname(s) + ": " + m.status;
        if (!onlyknownactions(m.action)) return "unknown action of " + slotname(s) + ": " + m.action;
        if (m.abilitycount < 0 || m.abilitycount > 99) return "abilitycount of " + slotname(s);
        if (!finite(m)) return "a number of " + slotname(s) + " is not finite";
        if (!std::isfinite(g.Item[s].health)) return "the health of item " + std::to_string(s) + " is not finite";
    }
    for (int x = 0; x < boardslots; x++)
        for (int y = 0; y < boardslots; y++) {
            const std::string& tags = g.tiletag[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if ((x == 0 || y == 0) && !tags.empty()) return "tile tags in column or row 0";
            if (!onlytiletags(tags)) return "unknown tile tags at " + std::to_string(x) + "," + std::to_string(y) + ": " + tags;
        }

    const bool onboard = g.menu == 0 || g.menu == 3;
    // A board with no width yet has nothing to stand on, so the mission rules wait until maxa is
    // set.
    if (onboard && g.maxa > 0) {
        if (g.maxa > 15 || g.maxb < 1 || g.maxb > 15) return "board of " + std::to_string(g.maxa) + " by " + std::to_string(g.maxb);
        if (g.mobcount < 3) return "a mission with mobcount " + std::to_string(g.mobcount);
        for (int s = 1; s <= g.mobcount; s++) {
            const MobRecord& m = g.Mob[s];
            // The knocked out are passed over: their tile and side are free to hold anything.
            if (m.health <= 0) continue;
            if (m.a < 1 || m.a > g.maxa || m.b < 1 || m.b > g.maxb)
                return m.name + " of slot " + std::to_string(s) + " stands off the board at " + std::to_string(m.a) + "," +
                       std::to_string(m.b);
            if (m.aliance != 1 && m.aliance != 2) return m.name + " of " + slotname(s) + " is alive on no side";
            if (m.aliance == 1 && s > 3) return m.name + " of " + slotname(s) + " is a hero outside the roster";
        }
        // The tag table is larger than the board in play. On a board of 4 by 3, tags at 5,1 or 1,4
        // are reported; column and row 0 were dealt with above.
        for (int x = 1; x < boardslots; x++)
            for (int y = 1; y < boardslots; y++)
                if ((x > g.maxa || y > g.maxb) && !g.tiletag[static_cast<size_t>(x)][static_cast<size_t>(y)].empty())
                    return "tile tags off the board at " + std::to_string(x) + "," + std::to_string(y);
        for (int k = 1; k <= g.itemcount; k++) {
            const ItemRecord& it = g.Item[k];
            // An item with no health left is used up, so its place no longer matters.
            if (it.health > 0 && (it.a < 1 || it.a > g.maxa || it.b < 1 || it.b > g.maxb))
                return "item " + std::to_string(k) + " lies off the board";
        }
        if (g.lookmode == 1 && (g.cursora < 1 || g.cursora > g.maxa || g.cursorb < 1 || g.cursorb > g.maxb))
            return "cursor off the board";
        // The selected hero is one of the player's, down perhaps, never an enemy or an empty slot.
        if (g.selected > g.mobcount || g.Mob[g.selected].aliance != 1)
            return "selected " + std::to_string(g.selected) + " is not a hero: " + g.Mob[g.selected].name;
    }
    // Creation and upgrades act on a roster slot; the upgrade menu on a recruited one.
    if ((g.menu == 2 || g.menu == 4) && g.selected > 3) return "selected " + std::to_string(g.selected) + " in menu " + std::to_string(g.menu);
    if (g.menu == 2 && (g.creating < 1 || g.creating > 3)) return "creating slot " + std::to_string(g.creating);
    // Comes before the position check because entries() answers 0 for an unknown menu, and the
    // message would then blame menupos instead of the menu.
    if (g.menu < 0 || g.menu > 5) return "menu " + std::to_string(g.menu);
    // The options menu keeps its position when an action shortens the list; the next step wraps.
    if (g.menupos < 0 || (g.menu != 3 && g.menupos > std::max(entries(g), 1)))
        return "menupos " + std::to_string(g.menupos) + " in menu " + std::to_string(g.menu);
    // An arrow read the open help or a focused box instead of stepping through the menu.
    const bool boxread = g.helpopen || (g.focus == Focus::storylabel && g.storylabel.visible) ||
                         (g.focus == Focus::Summarylabel && g.Summarylabel.visible);
    // Codes 37 to 40 are Left, Up, Right and Down. A click arrives as 0 and so does not count as a
    // step.
    const bool arrow = lastkey >= 37 && lastkey <= 40 && !boxread;
    // An empty list has no valid position from 1 up, so it is left out.
    if (g.menu == 3 && arrow && g.List2.count() > 0 && (g.menupos < 1 || g.menupos > g.List2.count()))
        return "menupos " + std::to_string(g.menupos) + " after a step in the options menu of " +
               std::to_string(g.List2.count()) + " lines";
    if (g.historypos < 0 || g.historypos > 999) return "historypos " + std::to_string(g.historypos);
    if (g.soundlevel < 0 || g.soundlevel > soundlevels) return "sound level " + std::to_string(g.soundlevel);
    // The roster lent to the test mission is back as soon as that mission is over.
    if (g.campaignkept && g.menu != 0 && g.menu != 3)
        return "the roster is still lent out in menu " + std::to_string(g.menu);
    if (!g.history[0].empty()) return "history slot 0 was written";
    if (g.speechmode < 0 || g.speechmode > 3) return "speechmode " + std::to_string(g.speechmode);
    if (g.sapirate < 1 || g.sapirate > 10) return "sapirate " + std::to_string(g.sapirate);
    if (g.nextbuffer < 0 || g.nextbuffer > 49) return "nextbuffer " + std::to_string(g.nextbuffer);
    return "";
}
