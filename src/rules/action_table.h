// The hero's actions, one row each: the option's word, when it is offered, its effect, its ability.
// listoptions and dooption walk these rows; a new action is its row, its effect and its test.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/narrator.h"
#include "state/board_state.h"

struct HeroAction;

namespace crowds {
class Tiles;
}

// Where the offers put the options, one by one, in the order of the list.
class OptionSink {
public:
    virtual void add(std::string option) = 0;
    // Who stands where, when the asker keeps it: the options of one tile or the tiles beside are
    // then looked for among those people alone.
    virtual const crowds::Tiles* tiles() const { return nullptr; }

protected:
    ~OptionSink() = default;
};

// One carrying out of an action: the board, who tells of it, the acting hero, the chosen option
// (its direction appended where it has one) and the action's row.
struct Deed {
    BoardState& board;
    Narrator& narrator;
    int hero;
    const std::string& option;
    const HeroAction& row;
    // The option's word followed by the blank before a name: "Bolas ".
    std::string prefix() const;
    // One use of the row's ability spent by the hero.
    void spend() const;
};

// How an option text names its row.
enum class Match {
    whole,      // the word alone: "Shield"
    name,       // the word, a blank and a person's name: "Bolas Tony"
    direction,  // the word, a blank and a direction: "Move North"
};

// Where the option list shows a row: with the options of its ability, in the order the hero holds
// the abilities, or, for a row no ability offers, in one of the places before them or after them.
enum class Listed { byability, first, second, third, last };

// What dooption does about a direction before the effect.
enum class Direction {
    none,     // the option needs none
    asked,    // asked for; a throw beyond the edge lands back on the board
    onboard,  // asked for; a step beyond the board's edge is refused
};

struct HeroAction {
    std::string_view word;
    Match match;
    std::string_view ability;  // the ability that offers it and whose use it spends; "" none
    Listed listed;
    // Adds the options the row offers to the hero `hero` now; nullptr: another row offers them.
    void (*offer)(const BoardState& board, int hero, OptionSink& options);
    // Carries the option out; false leaves dooption at once, without its finish.
    bool (*effect)(const Deed& deed);
    Direction direction;
};

// The rows in the fixed order dooption tries them; more than one may act on the same option.
std::span<const HeroAction> heroactions();

// True when the option text (with its direction, if any) is one of the row's.
bool matches(const HeroAction& row, const std::string& option);

// The first row that acts on an option as the list shows it (before its direction is chosen);
// nullptr when none does.
const HeroAction* offeredby(const std::string& option);

// The options of the hero `hero`, in the order the list shows them: the first rows, the options of
// the hero's abilities in the order the hero holds them, the last rows.
void heroptions(const BoardState& board, int hero, OptionSink& options);
std::vector<std::string> heroptions(const BoardState& board, int hero);

// Every row that matches the option acts on it in turn, while each lets the next go on; false when
// one stopped dooption.
bool perform(BoardState& board, Narrator& narrator, int hero, const std::string& option);

// The one row whose effect is `effect` carries the option out alone, as perform would have it act.
bool act(BoardState& board, Narrator& narrator, int hero, const std::string& option, bool (*effect)(const Deed&));

// The effects, by family: rules/movement.cpp, rules/close_combat.cpp, rules/ranged.cpp, rules/area.cpp.
bool domove(const Deed& deed);
bool dostopfighting(const Deed& deed);
bool dotarget(const Deed& deed);
bool dodive(const Deed& deed);
bool dohook(const Deed& deed);
bool docombo(const Deed& deed);
bool doheal(const Deed& deed);
bool dosecondwind(const Deed& deed);
bool doheadbutt(const Deed& deed);
bool dokick(const Deed& deed);
bool dodust(const Deed& deed);
bool doblast(const Deed& deed);
bool dobolas(const Deed& deed);
bool donet(const Deed& deed);
bool dopin(const Deed& deed);
bool dograpnel(const Deed& deed);
bool doshield(const Deed& deed);
bool dosmoke(const Deed& deed);
bool doflip(const Deed& deed);
bool dothrowperson(const Deed& deed);
bool dothrowtable(const Deed& deed);
bool dothrowchair(const Deed& deed);
