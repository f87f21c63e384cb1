// Playing a sound effect: the rotation of sound slots, loading, volume and pan.
#include <algorithm>
#include <string>

#include "sound/soundpath.h"
#include "state/game_state.h"

namespace {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr int soundslots = 50;
constexpr double minimumvolume = -5000;  // hundredths of a decibel below full volume
constexpr double levelstep = 500;        // 5 decibels a sound level

}  // namespace

void Game::makesound(const std::string& tempm, double tempv, double tempp, double temploop, int bufferindex) {
    if (transcript) {
        const bool infolder = tempm.compare(0, apppath.size(), apppath) == 0;
        transcript->played(infolder ? tempm.substr(apppath.size()) : tempm);
    }
    if (bufferindex == -1) {
        nextbuffer = nextbuffer + 1;
        if (nextbuffer > soundcount) nextbuffer = 1;
        if (nextbuffer < 2) nextbuffer = 2;
        bufferindex = nextbuffer;
    }
    if (bufferindex < 0 || bufferindex >= soundslots) return;
    std::string path = tempm;
    setsound(bufferindex, path);
    // The player's sound level lowers every volume the game asks for, down to the quietest there is;
    // a volume outside the device's range still changes nothing.
    if (tempv >= minimumvolume && tempv <= 0)
        tempv = std::max(minimumvolume, tempv - (soundlevels - soundlevel) * levelstep);
    setvol(bufferindex, tempv);
    setpan(bufferindex, tempp);
    // A slot that never held a sound has nothing to play; that is not the player's concern.
    if (sound.loaded(bufferindex)) sound.play(bufferindex, roundhalfeven(temploop) == 1);
}

void Game::setsound(int slot, std::string& path) {
    path = trimmed(path);
    if (path.empty()) return;
    const std::string real = findsoundfile(path, apppath);
    if (real.empty()) {
        debuglog("File is missing: " + path);
        return;
    }
    if (loadtype == 8) {
        std::string error;
        if (!sound.load(slot, real, error)) {
            debuglog("error in setsound: " + error);
            debuglog(path + "   ");
        }
    }
    sound.stop(slot);
}

void Game::setvol(int z, double& w) {
    w = roundhalfeven(w * 100) / 100;
    if (w < -5000 || w > 0 || !sound.loaded(z)) return;
    std::string error;
    if (!sound.setvolume(z, static_cast<int>(roundhalfeven(w)), error)) debuglog("error in setvol: " + error);
}

void Game::setpan(int z, double& w) {
    w = roundhalfeven(w * 100) / 100;
    if (w < -10000 || w > 10000 || !sound.loaded(z)) return;
    std::string error;
    if (!sound.setpan(z, static_cast<int>(roundhalfeven(w)), error)) debuglog("error in setpan: " + error);
}
