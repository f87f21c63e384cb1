// What must hold after every key: table bounds, slot 0 untouched, people on the board, known tags,
// menu positions within their menus, the history within its 999 texts.
#include "stress/soundness.h"

namespace {

bool onlyknowntags(std::string status) {
    for (const char* tag : {"[Dazed]", "[Netted]", "[Pinned]"}) {
        for (size_t at = status.find(tag); at != std::string::npos; at = status.find(tag)) status.erase(at, std::string(tag).size());
    }
    return status.empty();
}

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

}  // namespace

std::string soundness(const Game& g) {
    if (g.mobcount < 0 || g.mobcount > 99) return "mobcount " + std::to_string(g.mobcount);
    if (g.itemcount < 0 || g.itemcount > 99) return "itemcount " + std::to_string(g.itemcount);
    if (g.selected < 1 || g.selected > std::max(g.mobcount, 3)) return "selected " + std::to_string(g.selected);
    if (!untouched(g.Mob[0])) return "slot 0 of the mob table was written";
    if (!g.Item[0].name.empty() || g.Item[0].health != 0) return "slot 0 of the item table was written";
    for (int s = 0; s <= 99; s++) {
        if (!g.Mob[s].abilityname[0].empty() || g.Mob[s].abilityuses[0] != 0)
            return "entry 0 of the abilities of slot " + std::to_string(s) + " was written";
        if (!onlyknowntags(g.Mob[s].status)) return "unknown status of slot " + std::to_string(s) + ": " + g.Mob[s].status;
        if (g.Mob[s].abilitycount < 0 || g.Mob[s].abilitycount > 99)
            return "abilitycount of slot " + std::to_string(s);
    }
    const bool onboard = g.menu == 0 || g.menu == 3;
    if (onboard && g.maxa > 0) {
        if (g.maxa > 15 || g.maxb < 1 || g.maxb > 15) return "board of " + std::to_string(g.maxa) + " by " + std::to_string(g.maxb);
        for (int s = 1; s <= g.mobcount; s++) {
            const MobRecord& m = g.Mob[s];
            if (m.health > 0 && (m.a < 1 || m.a > g.maxa || m.b < 1 || m.b > g.maxb))
                return m.name + " of slot " + std::to_string(s) + " stands off the board at " + std::to_string(m.a) + "," +
                       std::to_string(m.b);
        }
        for (int k = 1; k <= g.itemcount; k++) {
            const ItemRecord& it = g.Item[k];
            if (it.health > 0 && (it.a < 1 || it.a > g.maxa || it.b < 1 || it.b > g.maxb))
                return "item " + std::to_string(k) + " lies off the board";
        }
        if (g.lookmode == 1 && (g.cursora < 1 || g.cursora > g.maxa || g.cursorb < 1 || g.cursorb > g.maxb))
            return "cursor off the board";
    }
    if (g.menu < 0 || g.menu > 5) return "menu " + std::to_string(g.menu);
    // The options menu keeps its position when an action shortens the list; the next step wraps.
    if (g.menupos < 0 || (g.menu != 3 && g.menupos > std::max(entries(g), 1)))
        return "menupos " + std::to_string(g.menupos) + " in menu " + std::to_string(g.menu);
    if (g.historypos < 0 || g.historypos > 999) return "historypos " + std::to_string(g.historypos);
    if (!g.history[0].empty()) return "history slot 0 was written";
    if (g.speechmode < 0 || g.speechmode > 3) return "speechmode " + std::to_string(g.speechmode);
    if (g.sapirate < 1 || g.sapirate > 10) return "sapirate " + std::to_string(g.sapirate);
    if (g.nextbuffer < 0 || g.nextbuffer > 49) return "nextbuffer " + std::to_string(g.nextbuffer);
    return "";
}
