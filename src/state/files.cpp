// The game's files: the settings, the saved game and the debug log, written to the data folder and
// read from wherever they are.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "state/game_state.h"
#include "state/savefile.h"
#include "state/utf8path.h"

namespace {

bool readwhole(const std::string& path, std::string& content) {
    std::ifstream in(pathof(path), std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return !in.bad();
}

// Writes a complete new file beside the old one, then puts it in the old one's place, so that a
// failure or a crash part-way leaves the previous file whole.
bool replacefile(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(pathof(temporary), std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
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
    std::error_code error;
    if (datapath == apppath || std::filesystem::exists(pathof(written), error)) return written;
    return apppath + "/" + name;
}

}  // namespace

void Game::debuglog(const std::string& line) {
    std::ofstream out(pathof(datapath + "/debuglog.txt"), std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
}

void Game::saveprogress() {
    // A settings file that cannot be written keeps the old one; the settings still hold for this run.
    replacefile(datapath + "/progress.ini", formatprogress({speechmode, sapirate, progress}));
}

void Game::readprogress() {
    std::string content;
    if (!readwhole(readpath(datapath, apppath, "progress.ini"), content)) return;
    ProgressData data;
    if (!parseprogress(content, data)) return;  // not three usable numbers: the start values stay
    speechmode = data.speechmode;
    sapirate = data.sapirate;
    progress = data.progress;
    std::string error;
    if (sapiok == 1) voice.setrate(sapirate, error);
}

void Game::savegame(const std::string& tempm) {
    SaveData data;
    data.mission = mission;
    data.stext = stext;
    for (int s = 1; s <= 3; s++) data.roster[static_cast<size_t>(s - 1)] = Mob[s];
    if (!replacefile(datapath + "/" + tempm, formatsave(data))) {
        sayit("Error saving game.");
        return;
    }
    playsound("\\sounds\\game\\saved.wav");
}

void Game::loadgame(const std::string& tempm) {
    const std::string path = readpath(datapath, apppath, tempm);
    std::error_code error;
    if (!std::filesystem::is_regular_file(pathof(path), error)) {
        sayit("File not found.");
        return;
    }
    std::string content;
    SaveData data;
    // The whole file is read and checked before anything changes: a bad file changes nothing.
    if (!readwhole(path, content) || !parsesave(content, data)) {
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
    menu = 5;
    menupos = 0;
}
