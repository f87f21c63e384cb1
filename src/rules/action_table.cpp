// The table of the hero's actions, and the walks over it that list and carry out the options.
#include "rules/action_table.h"

#include <algorithm>
#include <cstdlib>

#include "rules/compass.h"
#include "rules/crowds.h"
#include "rules/tags.h"

using tags::has;
using tags::startswith;

namespace {

using Options = OptionSink;

// Tile steps, no diagonals; counted wide, so that no place in memory can overflow it.
long long distance(const MobRecord& x, const MobRecord& y) {
    return std::llabs(static_cast<long long>(x.a) - y.a) + std::llabs(static_cast<long long>(x.b) - y.b);
}

bool sametile(const MobRecord& x, const MobRecord& y) { return x.a == y.a && x.b == y.b; }

int lastslot(const BoardState& board) { return std::min(board.mobcount, tableslots - 1); }

bool opponent(const BoardState& board, int hero, int m) {
    return board.Mob[m].health > 0 && board.Mob[m].aliance != board.Mob[hero].aliance;
}

// "word name", made in one piece: the list is made again after every action and every enemy's plan.
std::string named(std::string_view word, const std::string& name) {
    std::string option;
    option.reserve(word.size() + 1 + name.size());
    option.append(word).append(1, ' ').append(name);
    return option;
}

// The option "word name" for every person in slot order that `qualifies`.
template <typename Qualifies>
void everyone(const BoardState& board, std::string_view word, Options& options, Qualifies qualifies) {
    for (int m = 1; m <= lastslot(board); m++)
        if (qualifies(board.Mob[m], m)) options.add(named(word, board.Mob[m].name));
}

// everyone, among the people on `places` alone where the sink keeps who stands where.
template <typename Places, typename Qualifies>
void among(const BoardState& board, Places places, std::string_view word, Options& options, Qualifies qualifies) {
    const crowds::Tiles* tiles = options.tiles();
    if (tiles == nullptr) {
        everyone(board, word, options, qualifies);
        return;
    }
    for (const int m : places(*tiles))
        if (m <= lastslot(board) && qualifies(board.Mob[m], m)) options.add(named(word, board.Mob[m].name));
}

// Those on the tile of `me`, for among.
auto tileof(const MobRecord& me) {
    return [&me](const crowds::Tiles& tiles) -> const std::vector<int>& { return tiles.on(me.a, me.b); };
}

// The word alone, for the abilities that name nobody.
template <const std::string_view& word>
void itself(const BoardState&, int, Options& options) {
    options.add(std::string(word));
}

// The opponents on the hero's tile.
template <const std::string_view& word>
void ontile(const BoardState& board, int hero, Options& options) {
    const MobRecord& me = board.Mob[hero];
    among(board, tileof(me), word, options,
          [&](const MobRecord& m, int s) { return opponent(board, hero, s) && sametile(m, me); });
}

// The opponents one to `most` tile steps away.
template <const std::string_view& word, long long most>
void within(const BoardState& board, int hero, Options& options) {
    auto qualifies = [&](const MobRecord& m, int s) {
        const long long d = distance(m, board.Mob[hero]);
        return opponent(board, hero, s) && d >= 1 && d <= most;
    };
    const MobRecord& me = board.Mob[hero];
    if constexpr (most == 1)
        among(board, [&](const crowds::Tiles& tiles) { return tiles.beside(me.a, me.b); }, word, options, qualifies);
    else
        everyone(board, word, options, qualifies);
}

constexpr std::string_view move = "Move", stopfighting = "Don't target anyone", target = "Target",
                           combo = "Combo", heal = "Heal", secondwind = "Second wind", shield = "Shield",
                           grapnel = "Grapnel", flip = "Flip table", blast = "Blast", bolas = "Bolas", net = "Net",
                           pin = "Pin", smoke = "Smoke bombs", headbutt = "Headbutt", thrw = "Throw",
                           throwtable = "Throw table", throwchair = "Throw chair", kick = "Kick", dust = "Dust",
                           dive = "Dive", hook = "Hook";

void offermove(const BoardState& board, int hero, Options& options) {
    const MobRecord& me = board.Mob[hero];
    if (me.engaged == 0 && me.moved == 0) options.add(std::string(move));
}

// An opponent on the tile, unless the hero already fights one that has no deed of its own.
void offertarget(const BoardState& board, int hero, Options& options) {
    const MobRecord& me = board.Mob[hero];
    among(board, tileof(me), target, options, [&](const MobRecord& m, int s) {
        return opponent(board, hero, s) && sametile(m, me) && (me.target != s || m.action.empty());
    });
}

void offerstopfighting(const BoardState& board, int hero, Options& options) {
    const MobRecord& me = board.Mob[hero];
    if (me.target != 0 && has(me.action, "[Fight]")) options.add(std::string(stopfighting));
}

void offerheal(const BoardState& board, int hero, Options& options) {
    everyone(board, heal, options,
             [&](const MobRecord& m, int) { return m.health > 0 && m.aliance == board.Mob[hero].aliance; });
}

// A headbutt costs the hero 2 health, so it is offered only while more than that is left.
void offerheadbutt(const BoardState& board, int hero, Options& options) {
    if (board.Mob[hero].health > 2) ontile<headbutt>(board, hero, options);
}

void offerpin(const BoardState& board, int hero, Options& options) {
    everyone(board, pin, options, [&](const MobRecord& m, int s) {
        return opponent(board, hero, s) && (m.a == 1 || m.a == board.maxa || m.b == 1 || m.b == board.maxb);
    });
}

// In one line with the hero, on another tile.
void offergrapnel(const BoardState& board, int hero, Options& options) {
    const MobRecord& me = board.Mob[hero];
    everyone(board, grapnel, options, [&](const MobRecord& m, int s) {
        return opponent(board, hero, s) && ((m.a == me.a && m.b != me.b) || (m.b == me.b && m.a != me.a));
    });
}

// The chairs and tables on the hero's tile, in the furniture's slot order.
void offerfurniture(const BoardState& board, int hero, Options& options) {
    const MobRecord& me = board.Mob[hero];
    for (int i = 1; i <= board.itemcount && i < tableslots; i++) {
        const ItemRecord& it = board.Item[i];
        if (it.health <= 0 || it.a != me.a || it.b != me.b) continue;
        if (it.name == "Chair") options.add(std::string(throwchair));
        if (it.name == "Table") options.add(std::string(throwtable));
    }
}

// One option for every table on the hero's tile, while the hero has not acted.
void offerflip(const BoardState& board, int hero, Options& options) {
    const MobRecord& me = board.Mob[hero];
    for (int i = 1; i <= board.itemcount && i < tableslots; i++) {
        const ItemRecord& it = board.Item[i];
        if (it.health > 0 && it.a == me.a && it.b == me.b && it.name == "Table" && me.acted == 0)
            options.add(std::string(flip));
    }
}

// In the order dooption tries them: an option that begins "Throw " goes to the person thrown first,
// then to the furniture.
constexpr HeroAction rows[] = {
    {move, Match::direction, "", Listed::first, offermove, domove, Direction::onboard},
    {stopfighting, Match::whole, "", Listed::third, offerstopfighting, dostopfighting, Direction::none},
    {combo, Match::name, combo, Listed::byability, ontile<combo>, docombo, Direction::none},
    {heal, Match::name, heal, Listed::byability, offerheal, doheal, Direction::none},
    {secondwind, Match::whole, secondwind, Listed::byability, itself<secondwind>, dosecondwind, Direction::none},
    {shield, Match::whole, shield, Listed::byability, itself<shield>, doshield, Direction::none},
    {grapnel, Match::name, grapnel, Listed::byability, offergrapnel, dograpnel, Direction::none},
    {flip, Match::whole, "", Listed::last, offerflip, doflip, Direction::none},
    {blast, Match::name, blast, Listed::byability, within<blast, 2>, doblast, Direction::none},
    {bolas, Match::name, bolas, Listed::byability, within<bolas, 2>, dobolas, Direction::none},
    {net, Match::name, net, Listed::byability, within<net, 3>, donet, Direction::none},
    {pin, Match::name, pin, Listed::byability, offerpin, dopin, Direction::none},
    {smoke, Match::whole, smoke, Listed::byability, itself<smoke>, dosmoke, Direction::none},
    {headbutt, Match::name, headbutt, Listed::byability, offerheadbutt, doheadbutt, Direction::none},
    {thrw, Match::name, thrw, Listed::byability, ontile<thrw>, dothrowperson, Direction::asked},
    {throwtable, Match::direction, thrw, Listed::byability, offerfurniture, dothrowtable, Direction::asked},
    {kick, Match::name, kick, Listed::byability, within<kick, 1>, dokick, Direction::none},
    {target, Match::name, "", Listed::second, offertarget, dotarget, Direction::none},
    {dust, Match::name, dust, Listed::byability, ontile<dust>, dodust, Direction::none},
    {dive, Match::direction, dive, Listed::byability, itself<dive>, dodive, Direction::onboard},
    {hook, Match::direction, hook, Listed::byability, itself<hook>, dohook, Direction::onboard},
    {throwchair, Match::direction, thrw, Listed::byability, nullptr, dothrowchair, Direction::asked},  // offered with the tables
};


// The rows with an offer in the order the list shows them, found once: the list is made again after
// every action and for every planner's plan.
struct Listing {
    std::vector<const HeroAction*> before, after;
    std::vector<std::pair<std::string_view, std::vector<const HeroAction*>>> byability;  // table order
};

const Listing& listing() {
    static const Listing built = [] {
        Listing l;
        for (const Listed place : {Listed::first, Listed::second, Listed::third})
            for (const HeroAction& row : rows)
                if (row.listed == place && row.offer != nullptr) l.before.push_back(&row);
        for (const HeroAction& row : rows) {
            if (row.listed == Listed::last && row.offer != nullptr) l.after.push_back(&row);
            if (row.listed != Listed::byability || row.offer == nullptr) continue;
            auto own = std::find_if(l.byability.begin(), l.byability.end(),
                                    [&](const auto& entry) { return entry.first == row.ability; });
            if (own == l.byability.end()) own = l.byability.insert(own, {row.ability, {}});
            own->second.push_back(&row);
        }
        return l;
    }();
    return built;
}

}  // namespace

std::string Deed::prefix() const { return std::string(row.word) + " "; }

void Deed::spend() const { board.useup(hero, std::string(row.ability), 1); }

std::span<const HeroAction> heroactions() { return rows; }

bool matches(const HeroAction& row, const std::string& option) {
    const std::string_view text = option, word = row.word;
    if (row.match == Match::whole) return text == word;
    // The word and a blank, then a name (any text) or a direction word.
    if (text.size() < word.size() + 1 || !startswith(text, word) || text[word.size()] != ' ') return false;
    if (row.match == Match::name) return true;
    const std::string_view rest = text.substr(word.size() + 1);
    return std::any_of(std::begin(compass::headings), std::end(compass::headings),
                       [&](const compass::Heading& h) { return rest == h.word; });
}

const HeroAction* offeredby(const std::string& option) {
    for (const HeroAction& row : rows)
        if (row.match == Match::direction ? option == row.word : matches(row, option)) return &row;
    return nullptr;
}

void heroptions(const BoardState& board, int hero, OptionSink& options) {
    if (hero < 1 || hero >= tableslots) return;
    const MobRecord& me = board.Mob[hero];
    if (has(me.status, "[Dazed]")) return;
    const Listing& l = listing();
    for (const HeroAction* row : l.before) row->offer(board, hero, options);
    for (int j = 1; j <= me.abilitycount && j < abilityslots && me.acted == 0; j++) {
        if (me.abilityuses[j] <= 0) continue;
        for (const auto& [ability, ownrows] : l.byability)
            if (ability == me.abilityname[j]) {
                for (const HeroAction* row : ownrows) row->offer(board, hero, options);
                break;
            }
    }
    for (const HeroAction* row : l.after) row->offer(board, hero, options);
}

std::vector<std::string> heroptions(const BoardState& board, int hero) {
    struct Gathered : OptionSink {
        std::vector<std::string> all;
        void add(std::string option) override { all.push_back(std::move(option)); }
    } gathered;
    heroptions(board, hero, gathered);
    return std::move(gathered.all);
}

bool perform(BoardState& board, Narrator& narrator, int hero, const std::string& option) {
    bool finish = true;
    for (const HeroAction& row : rows)
        if (finish && matches(row, option)) finish = row.effect(Deed{board, narrator, hero, option, row});
    return finish;
}

bool act(BoardState& board, Narrator& narrator, int hero, const std::string& option, bool (*effect)(const Deed&)) {
    for (const HeroAction& row : rows)
        if (row.effect == effect) return effect(Deed{board, narrator, hero, option, row});
    return true;
}
