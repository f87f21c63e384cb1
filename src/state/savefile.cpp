// progress.ini and game.sav line by line: CR LF endings, numbers with a blank before and after.
#include "state/savefile.h"
#include "state/textlimits.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Turns the saved game, the progress numbers and the sound settings into text and back, working on
// strings alone. The writers append one line per value through putnumber and puttext, and the
// parsers take the lines back in turn through a LineReader, which holds the position and a failure
// flag. No line carries a label, so the order of the calls is the format: a value added, dropped
// or moved in a writer needs the same change in its parser.
const char* const crlf = "\r\n";

void putnumber(std::string& out, double value) { out += numberline(value) + crlf; }
void puttext(std::string& out, const std::string& text) { out += text + crlf; }

// Cuts at each LF and drops one CR before it, so files with bare LF endings read the same. An
// empty line in the middle is kept, since it may be an empty text value, but the ending of the
// last line adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> splitlines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Reads the lines of a file in order; any failure sticks.
class LineReader {
public:
    explicit LineReader(const std::string& content) : lines(splitlines(content)) {}
    // Nothing sets this back to true, so a caller may read several values and check once, before
    // relying on them.
    bool ok = true;

    std::string text() {
        // A missing or overlong line fails without moving on, so every later read stops at the
        // same place.
        if (next >= lines.size() || lines[next].size() > savelinelimit) {
            ok = false;
            return "";
        }
        return lines[next++];
    }

    double number() {
        const std::string line = text();
        if (!ok) return 0;
        size_t first = line.find_first_not_of(" \t");
        size_t last = line.find_last_not_of(" \t");
        if (first == std::string::npos) return fail();
        const char* begin = line.data() + first;
        const char* end = line.data() + last + 1;
        // from_chars takes a leading minus but no plus, so the plus is stepped over here.
        if (*begin == '+') begin++;
        double value = 0;
        auto result = std::from_chars(begin, end, value);
        // The whole trimmed line has to be the number: "12 x" stops short of the end and fails.
        // from_chars also accepts "inf" and "nan", hence the finite test.
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return fail();
        return value;
    }

    // A whole number within [low, high].
    int whole(double low = -1e9, double high = 1e9) {
        // The default limits fit a 32-bit int, which keeps the cast below defined. "3.0" passes as
        // 3, while "2.5" fails.
        const double value = number();
        if (!ok) return 0;
        if (value != std::floor(value) || value < low || value > high) return static_cast<int>(fail());
        return static_cast<int>(value);
    }

private:
    std::vector<std::string> lines;
    size_t next = 0;
    double fail() {
        ok = false;
        return 0;
    }
};

}  // namespace

std::string numberline(double value) {
    // numtext gives at least "0", so the first character exists. It keeps fifteen significant
    // digits, so a longer fraction comes back rounded.
    const std::string digits = numtext(value);
    return (digits[0] == '-' ? digits : " " + digits) + " ";
}

std::string formatsave(const SaveData& data) {
    std::string out;
    putnumber(out, data.mission);
    puttext(out, data.stext);
    for (const MobRecord& m : data.roster) {
        puttext(out, m.name);
        putnumber(out, m.gender);
        putnumber(out, m.aliance);
        putnumber(out, m.type);
        putnumber(out, m.health);
        putnumber(out, m.maxhealth);
        putnumber(out, m.a);
        putnumber(out, m.b);
        putnumber(out, m.lasta);
        putnumber(out, m.lastb);
        puttext(out, m.action);
        putnumber(out, m.abilitycount);
        // Abilities are numbered from 1, so entry 0 is never written.
        for (int j = 1; j <= m.abilitycount && j < abilityslots; j++) {
            puttext(out, m.abilityname[j]);
            putnumber(out, m.abilityuses[j]);
            putnumber(out, m.abilitysaved[j]);
        }
        puttext(out, m.status);
        putnumber(out, m.extra);
        putnumber(out, m.extramax);
        putnumber(out, m.fight);
        putnumber(out, m.maxfight);
        putnumber(out, m.gun);
        putnumber(out, m.extra2);
        putnumber(out, m.engaged);
        putnumber(out, m.target);
        putnumber(out, m.earned);
        putnumber(out, m.struggle);
        putnumber(out, m.moved);
        putnumber(out, m.acted);
        putnumber(out, m.spawntime);
        puttext(out, m.spawn);
        putnumber(out, m.upgradepoints);
    }
    return out;
}

bool parsesave(const std::string& content, SaveData& out) {
    // Checked before the text is split, so an oversized file is not copied line by line.
    if (content.size() > savelimit) return false;
    LineReader in(content);
    // A saved mission is one the game gives a meaning to: 0 before the first, the last when all are
    // done, and the one from which the Hideout offers the third vigilante.
    out.mission = in.whole(0, thirdvigilantemission);
    out.stext = in.text();
    for (MobRecord& m : out.roster) {
        m.name = in.text();
        m.gender = in.whole();
        m.aliance = in.whole();
        m.type = in.whole();
        m.health = in.number();
        m.maxhealth = in.number();
        // Positions are tiles of the board's table, column and row 0 to 15.
        m.a = in.whole(0, boardslots - 1);
        m.b = in.whole(0, boardslots - 1);
        m.lasta = in.whole(0, boardslots - 1);
        m.lastb = in.whole(0, boardslots - 1);
        m.action = in.text();
        // This range keeps the loop below inside the ability arrays, whose last index is
        // abilityslots - 1.
        m.abilitycount = in.whole(0, abilityslots - 1);
        if (!in.ok) return false;
        for (int j = 1; j <= m.abilitycount; j++) {
            m.abilityname[j] = in.text();
            m.abilityuses[j] = in.whole();
            m.abilitysaved[j] = in.whole();
        }
        m.status = in.text();
        m.extra = in.number();
        m.extramax = in.number();
        m.fight = in.number();
        m.maxfight = in.number();
        m.gun = in.whole();
        m.extra2 = in.number();
        m.engaged = in.whole();
        m.target = in.whole();
        m.earned = in.whole();
        m.struggle = in.whole();
        m.moved = in.whole();
        m.acted = in.whole();
        m.spawntime = in.whole();
        m.spawn = in.text();
        m.upgradepoints = in.whole();
        if (!in.ok) return false;
    }
    // Lines after the third record are not looked at.
    return in.ok;
}

std::string formatprogress(const ProgressData& data) {
    std::string out;
    putnumber(out, data.speechmode);
    putnumber(out, data.sapirate);
    putnumber(out, data.progress);
    return out;
}

bool parseprogress(const std::string& content, ProgressData& out) {
    LineReader in(content);
    // Read into locals first, so a rejected file leaves `out` as it was, unlike in parsesave.
    const double mode = in.number();
    const double rate = in.number();
    const int kept = in.whole();
    if (!in.ok) return false;
    // Fractions are rounded down before the range test: a rate of 10.9 counts as 10, but a mode of
    // -0.5 becomes -1 and is refused.
    const double channel = std::floor(mode);
    const double speed = std::floor(rate);
    if (channel < 0 || channel > 3 || speed < 1 || speed > 10) return false;
    out.speechmode = static_cast<int>(channel);
    out.sapirate = static_cast<int>(speed);
    out.progress = kept;
    return true;
}

std::string formatsoundsettings(int soundlevel, bool cueson) {
    std::string out;
    putnumber(out, soundlevel);
    // With the cues on the file stays as it was before them, so an older game still reads it.
    if (!cueson) putnumber(out, 0);
    return out;
}

bool parsesoundsettings(const std::string& content, int& soundlevel, bool& cueson) {
    LineReader in(content);
    const int level = in.whole(0, soundlevels);
    if (!in.ok) return false;
    soundlevel = level;
    const int cues = in.whole(0, 1);
    // The first line has already passed, so a failure here can only come from the second; it
    // leaves the cues on and the result true.
    cueson = !in.ok || cues == 1;
    return true;
}
