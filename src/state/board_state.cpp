// The tables' own operations: a new person, a new item, spending and granting uses; and the spoken
// forms of a column and a number.
#include "state/board_state.h"

#include <charconv>
#include <cmath>

#include "state/sides.h"

int BoardState::newmob(const std::string& tempm, const std::string& tempgender, int temptype, double temph, int tempa,
                 int tempb, double tempfight, int tempgun, const std::string& tempaction, int tempspawntime,
                 const std::string& tempspawn) {
    // Callers never pass a full table; refusing here keeps slot 99 from being overrun all the same.
    if (mobcount >= tableslots - 1) return mobcount;
    mobcount = mobcount + 1;
    const int z = mobcount;
    MobRecord& m = Mob[z];
    m.name = tempm;
    m.gender = tempgender == "M" ? 1 : 2;
    m.aliance = sideenemies;
    m.type = temptype;
    m.maxhealth = temph;
    m.health = m.maxhealth;
    m.a = tempa;
    m.b = tempb;
    m.lasta = m.a;
    m.lastb = m.b;
    m.maxfight = tempfight;
    m.fight = m.maxfight;
    m.gun = tempgun;
    m.action = tempaction;
    if (tempspawntime != 0) {
        m.spawntime = tempspawntime;
        m.health = 0;  // absent until the end of turn of that number brings the person in
        m.spawn = tempspawn;
    }
    return z;
}

void BoardState::newitem(const std::string& tempm, int tempa, int tempb, double temph) {
    if (itemcount >= tableslots - 1) return;
    itemcount = itemcount + 1;
    ItemRecord& it = Item[itemcount];
    it.name = tempm;
    it.a = tempa;
    it.b = tempb;
    it.maxhealth = temph;
    it.health = it.maxhealth;
}

void BoardState::useup(int slot, const std::string& ability, int uses) {
    if (slot < 1 || slot >= tableslots) return;
    MobRecord& m = Mob[slot];
    for (int j = 1; j <= m.abilitycount && j < abilityslots; j++) {
        if (m.abilityname[j] == ability) m.abilityuses[j] -= uses;  // no lower bound
    }
}

void BoardState::give(int slot, const std::string& ability, int uses) {
    if (slot < 1 || slot >= tableslots) return;
    MobRecord& m = Mob[slot];
    for (int j = 1; j <= m.abilitycount && j < abilityslots; j++) {
        if (m.abilityname[j] == ability) {
            m.abilityuses[j] += uses;
            return;
        }
    }
    if (m.abilitycount >= abilityslots - 1) return;
    m.abilitycount = m.abilitycount + 1;
    m.abilityname[m.abilitycount] = ability;
    m.abilityuses[m.abilitycount] = uses;
}

std::string saycoords(int z) {
    if (z < 1 || z > 26) return "";
    return std::string(1, static_cast<char>('A' + z - 1));
}

std::string numtext(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";  // also turns -0 into 0
    // Fifteen significant digits, as the game's numbers have always been written: 0.1 + 0.2 is 0.3.
    // Most of the game's numbers are whole or have a few decimals, give or take the last bit of a
    // sum: when the value lies within 0.4 of a unit of the 16th significant digit of r / 10^k, r of
    // at most 15 digits, its 15 digits are r's, so r is written as it is, without the general
    // conversion's long path. The distance is worked out in two halves of the value's bits, each
    // times 10^k exactly, so that it is not rounded away (as std::fma would, but some libraries'
    // fma rounds twice).
    static constexpr double powers[] = {1, 10, 100, 1000, 10000};
    static constexpr unsigned long long wholepowers[] = {1, 10, 100, 1000, 10000};
    static constexpr double tolerance[] = {4e-16, 4e-15, 4e-14, 4e-13, 4e-12, 4e-11, 4e-10, 4e-9,
                                           4e-8,  4e-7,  4e-6,  4e-5,  4e-4,  4e-3,  4e-2};  // by r's digits
    const double size = std::fabs(value);
    if (size < 1e15 && size >= 1e-4) {
        // Written from the last character back.
        char text[24];
        char* const end = text + sizeof text;
        char* at = end;
        auto digits = [&at](unsigned long long r) {
            do {
                *--at = static_cast<char>('0' + r % 10);
                r /= 10;
            } while (r != 0);
        };
        auto finish = [&]() {
            if (value < 0) *--at = '-';
            return std::string(at, end);
        };
        if (const long long whole = static_cast<long long>(value); static_cast<double>(whole) == value) {
            digits(static_cast<unsigned long long>(whole < 0 ? -whole : whole));
            return finish();
        }
        const double split = 134217729.0 * value;  // 2^27 + 1: high has 26 bits, low the other 27
        const double high = split - (split - value), low = value - high;
        for (int k = 0; k < 5; k++) {
            const double x = value * powers[k];
            if (!(std::fabs(x) < 1e15)) break;
            const long long whole = static_cast<long long>(x + (x < 0 ? -0.5 : 0.5));  // r, near enough to be checked
            if (whole == 0) continue;
            const unsigned long long r = static_cast<unsigned long long>(whole < 0 ? -whole : whole);
            int length = 1;
            for (unsigned long long ten = 10; ten <= r && length < 15; ten *= 10) length++;
            const double distance = (high * powers[k] - static_cast<double>(whole)) + low * powers[k];
            if (!(std::fabs(distance) < tolerance[length - 1])) continue;
            // The k decimals without the zeros they end in, the point, the whole part.
            unsigned long long decimals = r % wholepowers[k];
            int places = k;
            while (places > 0 && decimals % 10 == 0) {
                decimals /= 10;
                places--;
            }
            for (; places > 0; places--) {
                *--at = static_cast<char>('0' + decimals % 10);
                decimals /= 10;
            }
            if (at != end) *--at = '.';
            digits(r / wholepowers[k]);
            return finish();
        }
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}
