// The game's files: the settings, the saved game and the debug log, written to the data folder and
// read from wherever they are.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "frontend/menucodes.h"
#include "state/game_state.h"
#include "state/savefile.h"
#include "state/temporary_name.h"
#include "state/textlimits.h"
#include "state/utf8path.h"

namespace {

// Whether `path` is a regular file, or a link to one: a device or a FIFO under one of the game's
// names would never end or never answer, and is neither read nor written.
bool regularfile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(pathof(path), error);
}

// Reads a regular file of at most `limit` bytes; a larger one, or anything else, is not read at all.
bool readwhole(const std::string& path, std::string& content, std::uintmax_t limit) {
    if (!regularfile(path)) return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(pathof(path), error);
    if (error || size > limit) return false;
    std::ifstream in(pathof(path), std::ios::binary);
    if (!in) return false;
    // Read as it comes, so that a small file costs a small buffer, and held to the limit while
    // reading, for a file that grows in the meantime.
    std::string buffer;
    buffer.reserve(static_cast<size_t>(size));
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        buffer.append(chunk, static_cast<size_t>(in.gcount()));
        if (buffer.size() > limit) return false;
    }
    if (in.bad()) return false;
    content = std::move(buffer);
    return true;
}

// Without a platform's storage: a complete new file beside the old one, then put in its place, so
// that a failure part-way leaves the previous file whole. Nothing here can make it reach the disk.
bool replacefileplainly(const std::string& path, const std::string& content) {
    // A new file of this save's own: another save of the same file never writes into it.
    const std::string temporary = temporaryname(path);
    std::error_code ignored;
    // The one new file of earlier versions, stale since nothing writes it now, goes with its room on the disk.
    const std::filesystem::path older = pathof(path + ".new");
    if (std::filesystem::is_regular_file(older, ignored)) std::filesystem::remove(older, ignored);
    {
        std::ofstream out(pathof(temporary), std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(pathof(temporary), ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(pathof(temporary), pathof(path), error);
    if (error) {
        std::filesystem::remove(pathof(temporary), error);
        return false;
    }
    return true;
}

// Where a file is read from: the data folder when it holds the file, else the program folder, so
// that files beside a program whose folder cannot be written stay in sight.
std::string readpath(const std::string& datapath, const std::string& apppath, const std::string& name) {
    const std::string written = datapath + "/" + name;
    if (datapath == apppath || regularfile(written)) return written;
    return apppath + "/" + name;
}

}  // namespace

bool Game::replacefile(const std::string& path, const std::string& content) {
    return storage ? storage->replacefile(path, content) : replacefileplainly(path, content);
}

void Game::debuglog(const std::string& line) {
    const std::string path = datapath + "/debuglog.txt";
    // Appended to a file, or to a new one; a FIFO of that name would hold the game until read.
    std::error_code error;
    if (std::filesystem::exists(pathof(path), error) && !regularfile(path)) return;
    std::ofstream out(pathof(path), std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
}

void Game::saveprogress() {
    // A settings file that cannot be written keeps the old one; the settings still hold for this run.
    replacefile(datapath + "/progress.ini", formatprogress({speechmode, sapirate, progress}));
}

void Game::readprogress() {
    std::string content;
    if (!readwhole(readpath(datapath, apppath, "progress.ini"), content, savelimit)) return;
    ProgressData data;
    if (!parseprogress(content, data)) return;  // not three usable numbers: the start values stay
    speechmode = data.speechmode;
    sapirate = data.sapirate;
    progress = data.progress;
    std::string error;
    if (sapiok == 1) voice.setrate(sapirate, error);
}

// Our own settings, beside progress.ini, whose three lines stay as the game has always written them.
void Game::savesoundsettings() { replacefile(datapath + "/sound.ini", formatsoundsettings(soundlevel, cueson)); }

void Game::readsoundsettings() {
    std::string content;
    int level = soundlevels;
    bool cues = true;
    if (readwhole(readpath(datapath, apppath, "sound.ini"), content, savelimit) &&
        parsesoundsettings(content, level, cues)) {
        soundlevel = level;
        cueson = cues;
    }
}

namespace {

std::string savedgame(const Game& g) {
    SaveData data;
    data.mission = g.mission;
    data.stext = g.stext;
    for (int s = 1; s <= 3; s++) data.roster[static_cast<size_t>(s - 1)] = g.Mob[s];
    return formatsave(data);
}

}  // namespace

void Game::savegame(const std::string& file) {
    if (!replacefile(datapath + "/" + file, savedgame(*this))) {
        sayit("Error saving game.");
        return;
    }
    playsound("\\sounds\\game\\saved.wav");
}

void Game::savechanges() {
    if (campaignkept) return;  // the roster is the test mission's
    if (!replacefile(datapath + "/game.sav", savedgame(*this))) sayit("Error saving game.");
}

void Game::loadgame(const std::string& file) {
    const std::string path = readpath(datapath, apppath, file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(pathof(path), error)) {
        sayit("File not found.");
        return;
    }
    std::string content;
    SaveData data;
    // The whole file is read and checked before anything changes: a bad file changes nothing.
    if (!readwhole(path, content, savelimit) || !parsesave(content, data)) {
        sayit("Error loading game.");
        return;
    }
    mission = data.mission;
    stext = data.stext;
    for (int s = 1; s <= 3; s++) {
        MobRecord saved = data.roster[static_cast<size_t>(s - 1)];
        // Ability entries past the saved count are not part of the file: they stay as they were.
        for (int j = saved.abilitycount + 1; j < abilityslots; j++) {
            saved.abilityname[j] = Mob[s].abilityname[j];
            saved.abilityuses[j] = Mob[s].abilityuses[j];
            saved.abilitysaved[j] = Mob[s].abilitysaved[j];
        }
        Mob[s] = saved;
    }
    sayit("Game loaded.");
    menu = menuhideout;
    menupos = 0;
}
