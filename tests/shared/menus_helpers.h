// Helpers for the menu and keyboard tests: scripted runs, saved rosters and keys pressed by name.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/script/script.h"
#include "state/savefile.h"

// Runs the program from a script in `dir` (seed 7) and returns what it printed after the welcome.
inline std::string transcript(const std::string& script, const std::string& dir, bool noscreenreader = false) {
    std::istringstream in(script);
    std::ostringstream out, err;
    RunOptions options;
    options.apppath = options.datapath = dir;
    options.seed = 7;
    options.noscreenreader = noscreenreader;
    runscript(in, out, err, options);
    const std::string all = out.str();
    const std::string welcomeline = "say: " + welcome + "\n";
    return all.compare(0, welcomeline.size(), welcomeline) == 0 ? all.substr(welcomeline.size()) : "(no welcome) " + all;
}

// The lines of one kind ("read", "say") in a transcript, without their prefix.
inline std::vector<std::string> linesof(const std::string& text, const std::string& kind) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kind + ": ", 0) == 0) found.push_back(line.substr(kind.size() + 2));
    return found;
}

// A recruited vigilante as the Creation menu leaves one.
inline MobRecord vigilante(const std::string& name, int gender, int points) {
    MobRecord m;
    m.name = name;
    m.gender = gender;
    m.aliance = 1;
    m.type = 1;
    m.health = m.maxhealth = 8;
    m.fight = m.maxfight = 4;
    m.upgradepoints = points;
    return m;
}

// Writes game.sav into `folder` with the given mission and roster (free slots stay empty).
inline void writesave(const TempFolder& folder, int mission, const std::vector<MobRecord>& roster) {
    SaveData data;
    data.mission = mission;
    for (size_t s = 0; s < roster.size() && s < 3; s++) data.roster[s] = roster[s];
    folder.write("game.sav", formatsave(data));
}

// The script lines that load game.sav from a fresh Main menu: down to its entry, then Enter.
inline const char* const loadfrommain = "Down\nDown\nDown\nDown\nEnter\n";

// Presses keys on a harness game, named as in scripts ("Shift+Enter", "N").
inline void press(Harness& h, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const ScriptLine line = parsescriptline(key);
        EXPECT_EQ(line.kind, ScriptLine::key) << key;
        h.game->keypress(line.keycode, line.shift);
    }
}

// The recorded lines joined, one a line, as the scripted mode prints them.
inline std::string recorded(const Harness& h) {
    std::string out;
    for (const std::string& line : h.recorder.lines) out += line + "\n";
    return out;
}
