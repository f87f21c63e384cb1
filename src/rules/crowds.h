// Who stands with whom, for who asks it of many people at once (the board's drawing, the end of
// turn): what a person adds to its side's strength on its tile, the value that strength gives it,
// and who holds the people of other sides on a tile in a fight.
#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "state/board_state.h"

namespace crowds {

// What a person of this status adds to its side's fighting strength on its tile (menhere's "fight").
double weight(const std::string& status);

// The effective fighting value of x standing in a group of strength c (calcfight's first value).
double fightvalue(const MobRecord& x, double c);

// True when x holds the people of the other sides on its tile in a fight (engagedcheck's opponent).
bool holds(const MobRecord& x);

// The holders of a board, per tile and per tile and side, kept up to date person by person, so
// that engagedcheck of everybody is one look-up each instead of a pass over everyone each.
class Holders {
public:
    // The holders among slots 1 to `last`.
    Holders(const std::array<MobRecord, tableslots>& mob, int last);
    // A person is about to change (`sign` -1) or has changed (+1): its part is taken out or put in.
    void count(const MobRecord& x, int sign);
    // What engagedcheck writes for x: 1 when a holder of another side stands on its tile.
    int engaged(const MobRecord& x) const;

private:
    std::map<std::pair<int, int>, int> ontile;
    std::map<std::tuple<int, int, int>, int> ofside;
};

// Who stands on each tile, whatever their health, in slot order: what a pass over everybody for
// one tile would find, found by one look-up. Made once and told of every step the people take, so
// those who ask it (a turn's fights, shots and planners) need not pass over everybody each.
class Tiles {
public:
    // The people in slots 1 to mobcount where they stand now.
    explicit Tiles(const BoardState& board);
    // The slots on the tile (column, row), lowest first.
    const std::vector<int>& on(long long column, long long row) const;
    // The slots on the tiles beside (column, row), north, south, west and east, lowest first.
    std::vector<int> beside(long long column, long long row) const;
    // The slots in the column or the row of (column, row), that tile itself left out, lowest first.
    std::vector<int> inlinewith(int column, int row) const;
    // The person in `slot` has stepped from (fromcolumn, fromrow) to where the board has it now.
    void moved(const BoardState& board, int slot, int fromcolumn, int fromrow);

private:
    // The tile's list; null for an empty tile unless `make`.
    std::vector<int>* at(int column, int row, bool make);
    const std::vector<int>* at(int column, int row) const;
    // The tiles of the board's tag table in place, any other place people may stand on aside.
    std::array<std::vector<int>, static_cast<size_t>(boardslots) * boardslots> grid;
    std::map<std::pair<int, int>, std::vector<int>> elsewhere;
};

}  // namespace crowds
