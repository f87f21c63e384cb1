// The game-event cues: short sounds beside the spoken reports, panned by the board's column where the
// event happens, played in slots of their own so that the rotation of the game's sounds stays as it is;
// and the sonar's sounds, each waiting its turn in the sweep in a slot of its own.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "contract/sound_device.h"
#include "sound/soundpath.h"
#include "state/game_state.h"

namespace {

// Each cue's slot lies above the rotation's 50, one a cue, so one cue never cuts off another kind.
constexpr std::string_view cuenames[] = {"edge", "hit", "knockout", "shot", "aim", "arrival", "report"};
constexpr int firstcueslot = 50;
static_assert(firstcueslot + std::size(cuenames) <= devicesoundslots);
static_assert(firstcueslot + std::size(cuenames) <= firstsonarslot && firstsonarslot + sonarslots <= devicesoundslots);

constexpr double fullpan = 10000;  // the device's pan at either side
constexpr double levelstep = 500;  // 5 decibels a sound level, as for every sound of the game

// The pan as the scripted mode prints it, put after `out`: the shortest decimal that reads back as the same number,
// devicepan / fullpan. That is the pan's own four decimals, zeros at the end dropped, but below a
// thousandth, where the exponent form is shorter, and past the pans a device has, the general
// conversion is asked.
void appendpan(std::string& out, int devicepan) {
    char buffer[32];
    const int size = devicepan > -30000 && devicepan < 30000 ? std::abs(devicepan) : 30000;
    if (size < 30000 && (size == 0 || size >= 10)) {
        char* const end = buffer + sizeof buffer;
        char* at = end;
        unsigned whole = static_cast<unsigned>(size);
        unsigned decimals = whole % 10000;
        int places = 4;
        for (; places > 0 && decimals % 10 == 0 && decimals != 0; places--) decimals /= 10;
        if (decimals != 0) {
            for (; places > 0; places--, decimals /= 10) *--at = static_cast<char>('0' + decimals % 10);
            *--at = '.';
        }
        whole /= 10000;
        do {
            *--at = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        if (devicepan < 0) *--at = '-';
        out.append(at, end);
        return;
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, devicepan / fullpan);
    out.append(buffer, result.ptr);
}

// A cue's line: its name, and where it has a place " pan " and the pan, made in one piece.
std::string panned(std::string_view name, int devicepan) {
    std::string line;
    line.reserve(name.size() + 12);
    line.append(name).append(" pan ");
    appendpan(line, devicepan);
    return line;
}

// Every cue follows the player's sound level, as the game's own sounds do.
int cuevolume(int soundlevel) {
    return static_cast<int>(std::max(-5000.0, -(soundlevels - soundlevel) * levelstep));
}

}  // namespace

void Game::cue(const std::string& name, int column) {
    if (!cueson) return;
    const auto* found = std::find(std::begin(cuenames), std::end(cuenames), name);
    if (found == std::end(cuenames)) return;
    const int slot = firstcueslot + static_cast<int>(found - std::begin(cuenames));

    // Column 1 is fully left and the board's last fully right, in the device's whole units.
    int pan = 0;
    if (column >= 1 && maxa > 1)
        pan = static_cast<int>(std::lround((2.0 * (std::clamp(column, 1, maxa) - 1) / (maxa - 1) - 1) * fullpan));
    if (transcript) transcript->cued(column >= 1 ? panned(name, pan) : name);

    // Loaded once a run: a cue's file does not change while the game plays.
    std::string error;
    if (!sound.loaded(slot)) {
        const std::string real = findsoundfile(apppath + "/sounds/cues/" + name + ".wav", apppath);
        if (real.empty() || !sound.load(slot, real, error)) return;
    }
    sound.stop(slot);
    sound.setvolume(slot, cuevolume(soundlevel), error);
    sound.setpan(slot, pan, error);
    sound.play(slot, false);
}

void Game::sweepsound(const std::string& name, double pan, int at, int place) {
    if (place < 0 || place >= sonarslots) return;
    const int slot = firstsonarslot + place;
    const int devicepan = static_cast<int>(std::lround(std::clamp(pan, -1.0, 1.0) * fullpan));
    // The line keeps the form of every cue's; the wait is the device's, heard rather than printed.
    if (transcript) transcript->cued(panned(name, devicepan));
    // Each sweep loads its own: the device keeps every file it read, so this is no trip to the disk.
    std::string error;
    const std::string real = findsoundfile(apppath + "/sounds/cues/" + name + ".wav", apppath);
    if (real.empty() || !sound.load(slot, real, error)) return;
    sound.setvolume(slot, cuevolume(soundlevel), error);
    sound.setpan(slot, devicepan, error);
    sound.playafter(slot, at);
}

void Game::stopsweep() {
    for (int place = 0; place < sonarslots; place++) sound.stop(firstsonarslot + place);
}

