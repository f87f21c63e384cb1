// The table of the hero's actions, and the walks over it that list and carry out the options.
#include "rules/action_table.h"

#include <algorithm>
#include <cstdlib>

#include "rules/compass.h"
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

// The word alone, for the abilities that name nobody.
template <const std::string_view& word>
void itself(const BoardState&, int, Options& options) {
    options.add(std::string(word));
}

// The opponents on the hero's tile.
template <const std::string_view& word>
void ontile(const BoardState& board, int hero, Options& options) {
    everyone(board, word, options,
             [&](const MobRecord& m, int s) { return opponent(board, hero, s) && sametile(m, board.Mob[hero]); });
}

// The opponents one to `most` tile steps away.
template <const std::string_view& word, long long most>
void within(const BoardState& board, int hero, Options& options) {
    everyone(board, word, options, [&](const MobRecord& m, int s) {
        const long long d = distance(m, board.Mob[hero]);
        return opponent(board, hero, s) && d >= 1 && d <= most;
    });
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
    everyone(board, target, options, [&](const MobRecord& m, int s) {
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
    {move, Match::direction, "", 1, offermove, domove, true, true},
    {stopfighting, Match::whole, "", 3, offerstopfighting, dostopfighting, false, false},
    {combo, Match::name, combo, 0, ontile<combo>, docombo, false, false},
    {heal, Match::name, heal, 0, offerheal, doheal, false, false},
    {secondwind, Match::whole, secondwind, 0, itself<secondwind>, dosecondwind, false, false},
    {shield, Match::whole, shield, 0, itself<shield>, doshield, false, false},
    {grapnel, Match::name, grapnel, 0, offergrapnel, dograpnel, false, false},
    {flip, Match::whole, "", 4, offerflip, doflip, false, false},
    {blast, Match::name, blast, 0, within<blast, 2>, doblast, false, false},
    {bolas, Match::name, bolas, 0, within<bolas, 2>, dobolas, false, false},
    {net, Match::name, net, 0, within<net, 3>, donet, false, false},
    {pin, Match::name, pin, 0, offerpin, dopin, false, false},
    {smoke, Match::whole, smoke, 0, itself<smoke>, dosmoke, false, false},
    {headbutt, Match::name, headbutt, 0, offerheadbutt, doheadbutt, false, false},
    {thrw, Match::name, thrw, 0, ontile<thrw>, dothrowperson, true, false},
    {throwtable, Match::direction, thrw, 0, offerfurniture, dothrowtable, true, false},
    {kick, Match::name, kick, 0, within<kick, 1>, dokick, false, false},
    {target, Match::name, "", 2, offertarget, dotarget, false, false},
    {dust, Match::name, dust, 0, ontile<dust>, dodust, false, false},
    {dive, Match::direction, dive, 0, itself<dive>, dodive, true, true},
    {hook, Match::direction, hook, 0, itself<hook>, dohook, true, true},
    {throwchair, Match::direction, thrw, 0, nullptr, dothrowchair, true, false},  // offered with the tables
};

constexpr int lastbeforeabilities = 3, afterabilities = 4;

// The rows with an offer in the order the list shows them, found once: the list is made again after
// every action and for every planner's plan.
struct Listing {
    std::vector<const HeroAction*> before, after;
    std::vector<std::pair<std::string_view, std::vector<const HeroAction*>>> byability;  // table order
};

const Listing& listing() {
    static const Listing built = [] {
        Listing l;
        for (int place = 1; place <= lastbeforeabilities; place++)
            for (const HeroAction& row : rows)
                if (row.listed == place && row.offer != nullptr) l.before.push_back(&row);
        for (const HeroAction& row : rows) {
            if (row.listed == afterabilities && row.offer != nullptr) l.after.push_back(&row);
            if (row.listed != 0 || row.offer == nullptr) continue;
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
