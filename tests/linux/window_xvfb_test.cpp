// The real window under a private X server: real key events from xdotool, the story box read line by
// line, the same sentences as the scripted mode, and a screenshot checked tile by tile.
#include <cstdio>
#include <regex>

#include "services.h"

namespace {

// Runs a shell command and returns what it printed.
std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
    return output;
}

bool installed(const std::string& program) { return !run("command -v " + program).empty(); }

// A private X server on the first free display. It never resets: by default the server starts
// afresh whenever its last client leaves, and a client connecting during that reset (the game,
// while the test polls for its window with short-lived xdotool calls) is turned away.
class XServer {
public:
    XServer() {
        const std::string numberfile = folder.path + "/display";
        server.emplace(std::vector<std::string>{"sh", "-c",
                                                "exec Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset -ardelay 60000 3>" +
                                                    numberfile},
                       folder.path + "/xvfb.txt");
        ready = waituntil([&] { return readfile(numberfile).find('\n') != std::string::npos; }, 10);
        if (ready) display = ":" + readfile(numberfile).substr(0, readfile(numberfile).find('\n'));
    }
    // Runs an X client on this display; one that hangs is ended.
    std::string client(const std::string& command) const {
        return run("DISPLAY=" + display + " timeout 30 " + command);
    }

    TempFolder folder;
    std::optional<Child> server;
    std::string display;
    bool ready = false;
};

// A process's main thread asleep in a wait for input (poll, select or epoll) with its count of
// voluntary switches; -1 while it is awake or in any other call.
long waitingforinput(pid_t pid) {
    const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
    const std::string stat = readfile(task + "/stat");
    const size_t end = stat.rfind(')');
    if (end == std::string::npos || end + 2 >= stat.size() || stat[end + 2] != 'S') return -1;
    const std::string syscall = readfile(task + "/syscall");
    const long number = std::atol(syscall.c_str());
    if (syscall.empty() || !(number == 7 || number == 23 || number == 232 || number == 270 || number == 271 ||
                             number == 281 || number == 441))
        return -1;
    std::istringstream status(readfile(task + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
    return -1;
}

// True once the game and the X server have handled every event between them (keys, the focus, the
// game's own injected keys): both wait for input on two looks a few milliseconds apart and neither
// was woken between them. A process that input wakes is runnable from the moment it is sent.
bool settled(pid_t game, pid_t server) {
    long before[2] = {-1, -1};
    return waituntil(
        [&] {
            const long now[2] = {waitingforinput(game), waitingforinput(server)};
            const bool same = now[0] >= 0 && now[1] >= 0 && now[0] == before[0] && now[1] == before[1];
            before[0] = now[0];
            before[1] = now[1];
            return same;
        },
        20);
}

std::vector<std::string> lines(const std::string& text, const std::string& kind = "") {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (kind.empty() || line.rfind(kind + ": ", 0) == 0) result.push_back(line);
    return result;
}

// A screenshot as rows of RGB pixels.
struct Picture {
    int width = 0, height = 0;
    std::string pixels;

    bool read(const std::string& path) {
        const std::string bytes = readfile(path);
        std::istringstream in(bytes);
        std::string magic;
        int maxvalue = 0;
        in >> magic >> width >> height >> maxvalue;
        in.get();
        if (magic != "P6" || maxvalue != 255 || width <= 0 || height <= 0) return false;
        pixels = bytes.substr(static_cast<size_t>(in.tellg()));
        return pixels.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    }
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return -1;
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return (static_cast<unsigned char>(pixels[i]) << 16) | (static_cast<unsigned char>(pixels[i + 1]) << 8) |
               static_cast<unsigned char>(pixels[i + 2]);
    }
    int count(int color, int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) n += at(x, y) == color;
        return n;
    }
    // Pixels of small, smoothed letters: every channel at least half bright.
    int bright(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) {
                const int c = at(x, y);
                n += c >= 0 && (c >> 16) >= 128 && ((c >> 8) & 255) >= 128 && (c & 255) >= 128;
            }
        return n;
    }
};

struct Tile {
    int column, row;
};

// "Name at C, 2.  " for every person a list sentence names.
std::vector<std::pair<std::string, Tile>> places(const std::string& sentence) {
    std::vector<std::pair<std::string, Tile>> found;
    static const std::regex pattern("([^.]+?) at ([A-Z]), ([0-9]+)\\.  ");
    for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), pattern); it != std::sregex_iterator(); ++it)
        found.emplace_back((*it)[1].str(), Tile{(*it)[2].str()[0] - 'A' + 1, std::stoi((*it)[3].str())});
    return found;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char c = text[++i];
            out += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The keys of the test, as xdotool names them (or "click X Y" for the mouse) and as a script writes
// them; a script name left empty marks a key that the focused story box keeps for itself.
struct Key {
    std::string xdotool, script;
};

const std::vector<Key> firstkeys = {
    {"ctrl", "Control"},      // the lone Control key silences the voice
    {"bracketright", "]"},    // review: the welcome again
    {"Down", "Down"},         // Start new game
    {"Down", "Down"},         // the test mission
    {"Return", "Enter"},      // begins it: the story box takes the focus and reads its first line
    {"Down", "Down"},         // the box reads on, line by line
    {"Down", "Down"},
    {"Up", "Up"},
    {"End", "End"},
    {"Home", "Home"},
    {"Escape", "Escape"},     // closes the story box, and the board is drawn at once
    {"z", "Z"},               // the heroes and where they stand
    {"x", "X"},               // the enemies
    {"l", "L"},               // the log box takes the focus and reads its first line
    {"Escape", "Escape"},     // and closes
};

const std::vector<Key> secondkeys = {
    {"Right", "Right"},  // cursor mode: the next tile, and the board drawn again
    {"Left", "Left"},    // back on the heroes' tile
    {"space", "Space"},  // hero mode
    {"shift+Return", "Shift+Enter"},
    {"Down", "Down"},
    {"click 1165 565", "click Command1"},  // the End turn button, with the mouse
    {"Tab", "Tab"},                    // channel 1, the title
    {"Tab", "Tab"},                    // channel 2: the title and Control+Shift+T after every sentence
    {"z", "Z"},
    {"ctrl", "Control"},
    {"shift+Escape", "Shift+Escape"},  // back to the main menu from the board
    {"Down", "Down"},                  // Start new game: the Hideout
    {"Return", "Enter"},
    {"l", "L"},                        // the log box over the Hideout, then closed
    {"Escape", "Escape"},
};

std::string scriptof(const std::vector<Key>& keys) {
    std::string script;
    for (const Key& key : keys)
        if (!key.script.empty()) script += key.script + "\n";
    return script;
}

std::string xdotoolof(const std::vector<Key>& keys) {
    std::string names;
    for (const Key& key : keys) names += " " + key.xdotool;
    return names;
}

}  // namespace

TEST(WindowUnderX, plays_the_test_mission_with_real_keys_like_the_scripted_mode_and_draws_the_board) {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) ASSERT_TRUE(installed(tool)) << tool << " is not installed";
    XServer x;
    ASSERT_TRUE(x.ready) << readfile(x.folder.path + "/xvfb.txt");

    // What the scripted mode says for the same keys.
    TempFolder scriptdir;
    int runs = 0;
    auto script = [&](const std::string& keys) {
        const std::string name = "run" + std::to_string(++runs);
        scriptdir.write(name + "/keys.txt", keys);
        const std::string dir = scriptdir.path + "/" + name;
        return run(std::string(VANTREL_BINARY) + " --script " + dir + "/keys.txt --seed 7 --no-voice " +
                   "--no-screen-reader --dir " + dir);
    };
    const std::string firstexpected = script(scriptof(firstkeys));
    ASSERT_GT(lines(firstexpected, "say").size(), 8u) << firstexpected;

    TempFolder windowdir;
    const std::string transcript = windowdir.path + "/transcript.txt";
    Child game({VANTREL_BINARY, "--window", "--seed", "7", "--no-voice", "--no-screen-reader", "--dir", windowdir.path,
                "--transcript", transcript},
               windowdir.path + "/output.txt",
               {"DISPLAY=" + x.display, "SDL_AUDIODRIVER=dummy", "WAYLAND_DISPLAY="});
    std::string id;
    ASSERT_TRUE(waituntil(
        [&] {
            const auto found =
                lines(x.client("xdotool search --onlyvisible --pid " + std::to_string(game.id()) + " 2>/dev/null"));
            id = found.empty() ? "" : found[0];
            return !id.empty() && readfile(transcript).find("say: Welcome") != std::string::npos;
        },
        10))
        << "display " << x.display << ": " << readfile(windowdir.path + "/output.txt")
        << readfile(x.folder.path + "/xvfb.txt");
    // A key held while the window takes the focus is reported once more on the focus, and a key sent
    // before it goes elsewhere: the first key waits until the window has the focus and the game has
    // handled its arrival. The first window shown can be replaced by another when the game first
    // draws (the graphics library makes it again for its renderer), so the window is looked up anew
    // until the one found keeps the focus while the game rests.
    const pid_t server = x.server->id();
    auto gamewindow = [&] {
        const auto found = lines(x.client("xdotool search --onlyvisible --pid " + std::to_string(game.id()) + " 2>/dev/null"));
        return found.size() == 1 ? found[0] : std::string();
    };
    auto focused = [&] { return lines(x.client("xdotool getwindowfocus 2>/dev/null")) == std::vector<std::string>{id}; };
    ASSERT_TRUE(waituntil(
        [&] {
            id = gamewindow();
            if (id.empty()) return false;
            x.client("xdotool windowfocus --sync " + id + " 2>/dev/null");
            return focused() && settled(game.id(), server) && gamewindow() == id && focused();
        },
        20))
        << id;

    // Real key presses through the X server, in the order they were typed.
    const auto said = [&] { return lines(readfile(transcript), "say"); };
    x.client("xdotool key --delay 30" + xdotoolof(firstkeys));
    const size_t firstcount = lines(firstexpected, "say").size();
    ASSERT_TRUE(waituntil([&] { return said().size() >= firstcount; }, 20)) << readfile(transcript);
    ASSERT_TRUE(settled(game.id(), server));  // nothing more is coming
    EXPECT_EQ(said(), lines(firstexpected, "say")) << readfile(windowdir.path + "/output.txt");

    // The story box reads its own lines as the scripted mode does: its one paragraph on focus, then
    // again for Down, Down, Up, End and Home; then the log box its first entry.
    const std::string record = readfile(transcript);
    const auto read = lines(record, "read");
    EXPECT_EQ(read, lines(firstexpected, "read")) << record;
    ASSERT_EQ(read.size(), 7u) << record;
    EXPECT_EQ(read[6], "read: -Mission 0 begins: Invade the mobster meeting at the pool hall.");
    const auto storylines = lines(firstexpected, "story");
    ASSERT_EQ(storylines.size(), 1u);
    const std::string story = unescape(storylines[0].substr(7));
    EXPECT_EQ(story.rfind(read[0].substr(6), 0), 0u) << "the first line opens the story";
    for (size_t i = 1; i < 6; i++) EXPECT_EQ(read[i], read[0]) << "one paragraph, read whole";

    // The screenshot, in cursor mode with the cursor on the heroes' tile: closing the boxes drew the
    // board, with no arrow key since.
    const std::string shot = windowdir.path + "/shot.ppm";
    x.client("import -window " + id + " -depth 8 " + shot);
    Picture picture;
    ASSERT_TRUE(picture.read(shot));
    // The mirrored sentence: large white letters at the top left.
    EXPECT_GT(picture.count(0xFFFFFF, 5, 15, 400, 55), 300);
    const auto all = said();
    std::string heroes, enemies;
    for (const std::string& line : all) {
        if (line.find(" at ") == std::string::npos) continue;
        if (heroes.empty()) heroes = line.substr(5);
        else if (enemies.empty()) enemies = line.substr(5);
    }
    const auto heroplaces = places(heroes), enemyplaces = places(enemies);
    ASSERT_EQ(heroplaces.size(), 2u) << heroes;
    ASSERT_FALSE(enemyplaces.empty()) << enemies;
    auto corner = [](Tile t) { return std::pair{50 + 100 * (t.column - 1), 150 + 100 * (t.row - 1)}; };
    // The grid: every tile of the 5 by 5 board outlined in white, its row numbers and column letters.
    for (int column = 1; column <= 5; column++) {
        for (int row = 1; row <= 5; row++) {
            const auto [cx, cy] = corner({column, row});
            EXPECT_EQ(picture.at(cx, cy + 75), 0xFFFFFF) << column << "," << row;
            EXPECT_EQ(picture.at(cx + 100, cy + 75), 0xFFFFFF) << column << "," << row;
            EXPECT_EQ(picture.at(cx + 75, cy + 100), 0xFFFFFF) << column << "," << row;
        }
        EXPECT_GT(picture.bright(50 + 100 * (column - 1) + 48, 133, 50 + 100 * (column - 1) + 62, 149), 3)
            << "the letter of column " << column;
    }
    for (int row = 1; row <= 5; row++)
        EXPECT_GT(picture.bright(33, 150 + 100 * (row - 1) + 48, 45, 150 + 100 * (row - 1) + 64), 3)
            << "the number of row " << row;
    // The magenta cursor on hero A's tile, where the selected hero is drawn in yellow.
    const auto [hx, hy] = corner(heroplaces[0].second);
    EXPECT_GT(picture.count(0xFF00FF, hx + 3, hy + 3, hx + 97, hy + 97), 300);
    EXPECT_GT(picture.count(0xFFFF00, hx + 5, hy + 5, hx + 95, hy + 95), 10) << heroplaces[0].first;
    // The other hero in green, the enemies in red, each with the health beside the name.
    const auto [gx, gy] = corner(heroplaces[1].second);
    EXPECT_GT(picture.count(0x00FF00, gx + 5, gy + 5, gx + 95, gy + 95), 10) << heroplaces[1].first;
    for (const auto& [name, tile] : enemyplaces) {
        const auto [ex, ey] = corner(tile);
        EXPECT_GT(picture.count(0xFF0000, ex + 5, ey + 5, ex + 95, ey + 95), 10) << name;
        EXPECT_GT(picture.count(0xC86464, ex + 5, ey + 5, ex + 99, ey + 95) +
                      picture.count(0xFFB482, ex + 5, ey + 5, ex + 99, ey + 95) +
                      picture.count(0xFF64B4, ex + 5, ey + 5, ex + 99, ey + 95),
                  5)
            << name << "'s health";
    }
    // Tiles without anybody, and no long name reaching in from the left, stay black above the furniture.
    auto someone = [&](int column, int row) {
        bool found = false;
        for (const auto& [name, tile] : heroplaces) found = found || (tile.column == column && tile.row == row);
        for (const auto& [name, tile] : enemyplaces) found = found || (tile.column == column && tile.row == row);
        return found;
    };
    for (int column = 1; column <= 5; column++) {
        for (int row = 1; row <= 5; row++) {
            if (someone(column, row) || someone(column - 1, row)) continue;
            const auto [cx, cy] = corner({column, row});
            EXPECT_EQ(picture.count(0x000000, cx + 6, cy + 6, cx + 94, cy + 50), 89 * 45) << column << "," << row;
        }
    }

    // Hero mode, then channel 2, which sends Control+Shift+T after every sentence: the window never
    // takes those keys as the player's.
    // A key pressed while the program holds its own Control key down would merge with it in the X
    // server, so each key waits for the sentences of the one before.
    std::vector<Key> sofar = firstkeys;
    std::string expected;
    for (const Key& key : secondkeys) {
        ASSERT_TRUE(settled(game.id(), server)) << key.xdotool;  // the game's own keys included
        sofar.push_back(key);
        expected = script(scriptof(sofar));
        if (key.xdotool.rfind("click ", 0) == 0)
            x.client("xdotool mousemove --window " + id + " " + key.xdotool.substr(6) + " click 1");
        else
            x.client("xdotool key " + key.xdotool);
        const size_t count = lines(expected, "say").size();
        ASSERT_TRUE(waituntil([&] { return said().size() >= count; }, 20)) << key.xdotool << "\n" << readfile(transcript);
    }
    ASSERT_TRUE(settled(game.id(), server));
    EXPECT_EQ(said(), lines(expected, "say"));
    EXPECT_TRUE(game.running());
    // In the Hideout, the log box closed: the area below the mirror is black and empty.
    Picture hideout;
    auto boardgone = [&] {
        x.client("import -window " + id + " -depth 8 " + shot);
        return hideout.read(shot) && hideout.count(0x000000, 40, 140, 560, 660) == 521 * 521;
    };
    EXPECT_TRUE(waituntil(boardgone, 10)) << hideout.count(0xFFFFFF, 40, 140, 560, 660) << " white pixels";
    // The keystrokes were sent (a failure would have been logged), and none was handled as a key.
    EXPECT_EQ(readfile(windowdir.path + "/debuglog.txt").find("error in sayit"), std::string::npos);
}

TEST(WindowChoice, without_a_display_the_terminal_plays_and_a_window_asked_for_is_refused) {
    TempFolder dir;
    const std::string program = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ") +
                                VANTREL_BINARY + " --no-voice --no-screen-reader --dir " + dir.path;
    const std::string terminal = run(program + " < /dev/null 2>/dev/null; echo status=$?");
    EXPECT_NE(terminal.find("Welcome to Vantrel, version 0.1 testing 3, by Mardle.  Main menu.\n"), std::string::npos)
        << terminal;
    EXPECT_NE(terminal.find("status=0"), std::string::npos) << terminal;
    const std::string window = run(program + " --window < /dev/null 2>&1; echo status=$?");
    EXPECT_NE(window.find("vantrel: no window: no display to open a window on"), std::string::npos) << window;
    EXPECT_NE(window.find("status=1"), std::string::npos) << window;
    // A display that cannot be reached gives the terminal as well, and --terminal always does.
    for (const std::string flag : {"", " --terminal"}) {
        const std::string unreachable =
            run(std::string("env -u WAYLAND_DISPLAY DISPLAY=:987 SDL_AUDIODRIVER=dummy ") + VANTREL_BINARY +
                " --no-voice --no-screen-reader --dir " + dir.path + flag + " < /dev/null 2>/dev/null");
        EXPECT_NE(unreachable.find("Welcome to Vantrel"), std::string::npos) << flag;
    }
}
