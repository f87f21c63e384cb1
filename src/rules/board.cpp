// Board queries: who and what stands on a tile, and who is held in a fight.
#include <algorithm>
#include <limits>

#include "rules/crowds.h"
#include "rules/tags.h"
#include "rules/board_queries.h"

using tags::has;

// The order of the tests matters: "[Dazed]" outweighs everything else, and the pair of netted and
// pinned must be tried before either alone, or 0.4 would never be reached. Repeated tags make no
// difference, as only their presence is asked.
double crowds::weight(const std::string& status) {
    if (has(status, "[Dazed]")) return 0;
    const bool netted = has(status, "[Netted]");
    const bool pinned = has(status, "[Pinned]");
    if (netted && pinned) return 0.4;
    if (netted) return 0.5;
    if (pinned) return 0.9;
    return 1;
}

// Adds 1 per person, or their weight when the reason is "fight": one unhampered and one pinned
// person give 1.9. This is why the result is a double. A negative firstslot is raised to 0 so that
// it cannot index before the array.
double menhere(const BoardState& board, int firstslot, int column, int row, int side, const std::string& reason) {
    double result = 0;
    const bool fight = reason == "fight";
    for (int s = std::max(firstslot, 0); s <= board.mobcount && s < tableslots; s++) {
        const MobRecord& m = board.Mob[s];
        if (m.health > 0 && m.a == column && m.b == row && (side == -1 || m.aliance == side)) {
            result += fight ? crowds::weight(m.status) : 1;
        }
    }
    return result;
}

double menhere(const BoardState& board, const crowds::Tiles& tiles, int column, int row, int side, const std::string& reason) {
    double result = 0;
    const bool fight = reason == "fight";
    for (const int s : tiles.on(column, row)) {
        if (s > board.mobcount || s >= tableslots) continue;
        const MobRecord& m = board.Mob[s];
        // Position is checked again against the board, so an outdated entry in tiles is not
        // counted. The reverse is not caught: someone missing from the tile's list is missing from
        // the sum, so tiles must have been told of every step.
        if (m.health > 0 && m.a == column && m.b == row && (side == -1 || m.aliance == side)) {
            result += fight ? crowds::weight(m.status) : 1;
        }
    }
    return result;
}

int itemshere(const BoardState& board, int firstslot, int column, int row) {
    int result = 0;
    for (int i = std::max(firstslot, 0); i <= board.itemcount && i < tableslots; i++) {
        const ItemRecord& it = board.Item[i];
        if (it.health > 0 && it.a == column && it.b == row) result++;
    }
    return result;
}

// Searches from slot 1, which leaves 0 free to mean that nothing was found. Callers must test for
// it before using the result as an index.
int finditem(const BoardState& board, int column, int row, const std::string& name) {
    int found = 0;
    for (int i = 1; i <= board.itemcount && i < tableslots; i++) {
        const ItemRecord& it = board.Item[i];
        if (it.name == name && it.health > 0 && it.a == column && it.b == row) found = i;  // the highest slot wins
    }
    return found;
}

// Any status tag at all ends the hold, even one that weight would still count as partial strength:
// a pinned fighter adds 0.9 to its side but holds nobody.
bool crowds::holds(const MobRecord& x) {
    return x.health > 0 && has(x.action, "[Fight]") && x.fight > 0 && x.status.empty();
}

crowds::Holders::Holders(const std::array<MobRecord, tableslots>& mob, int last) {
    for (int z = 1; z <= last && z < tableslots; z++) count(mob[static_cast<size_t>(z)], 1);
}

// The record passed with -1 must be exactly as it was when it was counted. If its tile, side,
// health, action, fight or status has changed already, the wrong entry is lowered or none is.
void crowds::Holders::count(const MobRecord& x, int sign) {
    if (!holds(x)) return;
    ontile[{x.a, x.b}] += sign;
    ofside[{x.a, x.b, x.aliance}] += sign;
}

int crowds::Holders::engaged(const MobRecord& x) const {
    const auto all = ontile.find({x.a, x.b});
    if (all == ontile.end()) return 0;
    const auto own = ofside.find({x.a, x.b, x.aliance});
    // Someone of another side is holding when the tile has more holders than x's own side
    // supplies: 3 on the tile with 1 of its own leaves 2, so the answer is 1. x may be among its
    // own side's holders and cancels out. Entries that have sunk to 0 stay in the maps, hence the
    // comparison with 0.
    return all->second - (own == ofside.end() ? 0 : own->second) > 0 ? 1 : 0;
}

// Starts again from 0 each time, so an old value does not linger once the opponent has left. The
// slot's own health is not looked at; that choice is left to the caller.
void engagedcheck(BoardState& board, int slot) {
    if (slot < 1 || slot >= tableslots) return;
    MobRecord& me = board.Mob[slot];
    me.engaged = 0;
    for (int z = 1; z <= board.mobcount && z < tableslots; z++) {
        const MobRecord& other = board.Mob[z];
        if (other.aliance != me.aliance && other.a == me.a && other.b == me.b && crowds::holds(other)) me.engaged = 1;
    }
}

crowds::Tiles::Tiles(const BoardState& board) {
    // Going through the slots upwards leaves each list sorted from the start, which moved relies
    // on. With make set, at returns a list and not null, so it can be used directly.
    for (int z = 1; z <= board.mobcount && z < tableslots; z++) at(board.Mob[z].a, board.Mob[z].b, true)->push_back(z);
}

std::vector<int>* crowds::Tiles::at(int column, int row, bool make) {
    // The grid is one flat array, column after column. Both coordinates must be in range, or an
    // outlying row would land in a neighbouring column's part.
    if (column >= 0 && column < boardslots && row >= 0 && row < boardslots)
        return &grid[static_cast<size_t>(column) * boardslots + static_cast<size_t>(row)];
    if (make) return &elsewhere[{column, row}];
    const auto found = elsewhere.find({column, row});
    return found == elsewhere.end() ? nullptr : &found->second;
}

const std::vector<int>* crowds::Tiles::at(int column, int row) const {
    if (column >= 0 && column < boardslots && row >= 0 && row < boardslots)
        return &grid[static_cast<size_t>(column) * boardslots + static_cast<size_t>(row)];
    const auto found = elsewhere.find({column, row});
    return found == elsewhere.end() ? nullptr : &found->second;
}

// The reference points into the live lists, so it must not be iterated while moved is changing
// them. The empty list is static so that a reference to it outlives the call.
const std::vector<int>& crowds::Tiles::on(long long column, long long row) const {
    static const std::vector<int> nobody;
    constexpr long long low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    // This must come before the casts below, which would otherwise turn a far away coordinate into
    // some other tile.
    if (column < low || column > high || row < low || row > high) return nobody;  // no one stands there
    const std::vector<int>* here = at(static_cast<int>(column), static_cast<int>(row));
    return here == nullptr ? nobody : *here;
}

// Returns a copy, unlike on. The four lists are each in order but their joining is not, so the
// whole is sorted again.
std::vector<int> crowds::Tiles::beside(long long column, long long row) const {
    std::vector<int> all;
    for (const auto& [da, db] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        const std::vector<int>& here = on(column + da, row + db);
        all.insert(all.end(), here.begin(), here.end());
    }
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<int> crowds::Tiles::inlinewith(int column, int row) const {
    std::vector<int> all;
    auto take = [&all](const std::vector<int>& here) { all.insert(all.end(), here.begin(), here.end()); };
    const bool columnin = column >= 0 && column < boardslots, rowin = row >= 0 && row < boardslots;
    for (int other = 0; other < boardslots; other++) {
        // Leaving out the crossing tile in both directions also keeps anyone from being listed
        // twice.
        if (columnin && other != row) take(grid[static_cast<size_t>(column) * boardslots + static_cast<size_t>(other)]);
        if (rowin && other != column) take(grid[static_cast<size_t>(other) * boardslots + static_cast<size_t>(row)]);
    }
    for (const auto& [place, here] : elsewhere)
        if ((place.first == column) != (place.second == row)) take(here);
    std::sort(all.begin(), all.end());
    return all;
}

// To be called after the board holds the new position, with the old one passed in; otherwise the
// two places look equal and the lists stay as they were.
void crowds::Tiles::moved(const BoardState& board, int slot, int fromcolumn, int fromrow) {
    if (slot < 1 || slot > board.mobcount || slot >= tableslots) return;
    const MobRecord& m = board.Mob[slot];
    if (m.a == fromcolumn && m.b == fromrow) return;
    if (std::vector<int>* there = at(fromcolumn, fromrow, false); there != nullptr)
        there->erase(std::remove(there->begin(), there->end(), slot), there->end());
    std::vector<int>& to = *at(m.a, m.b, true);
    // Inserting at the lower bound keeps the list sorted: slot 5 joining 2 and 7 goes between
    // them.
    to.insert(std::lower_bound(to.begin(), to.end(), slot), slot);
}
