// A whole mission won in the terminal with the keyboard alone: the keys of a mission script typed as a
// terminal sends them, and every sentence of the scripted run printed in the same order.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/script/script.h"
#include "pty_session.h"

namespace {

std::vector<std::string> scriptlines(const std::string& name) {
    std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/tests/transcripts/" + name + ".script");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The scripted run of the first `count` lines, as printed.
std::vector<std::string> scripted(const std::vector<std::string>& lines, size_t count) {
    TempFolder folder;
    std::string text;
    for (size_t i = 0; i < count; i++) text += lines[i] + "\n";
    std::istringstream in(text);
    std::ostringstream out, err;
    RunOptions options;
    options.apppath = options.datapath = folder.path;
    options.seed = 7;
    options.novoice = options.noscreenreader = true;
    runscript(in, out, err, options);
    std::vector<std::string> events;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) events.push_back(line);
    return events;
}

size_t count(const std::vector<std::string>& events, const std::string& kind) {
    size_t n = 0;
    for (const std::string& e : events) n += e.rfind(kind, 0) == 0;
    return n;
}

// The bytes a terminal sends for a key of a script: the terminal's own keys for Shift+Enter,
// Shift+Escape, Shift+Space and Control, CSI-u for Escape and for other combinations.
std::string terminalbytes(int code, int shift) {
    const std::string plain = [code]() -> std::string {
        switch (code) {
            case 13: return "\r";
            case 27: return "\x1b[27u";
            case 32: return " ";
            case 9: return "\t";
            case 8: return "\x7f";
            case 46: return "\x1b[3~";
            case 37: return "\x1b[D";
            case 38: return "\x1b[A";
            case 39: return "\x1b[C";
            case 40: return "\x1b[B";
            case 33: return "\x1b[5~";
            case 34: return "\x1b[6~";
            case 17: return "\x1b[15~";
            case 219: return "[";
            case 221: return "]";
            case 188: return ",";
            case 190: return ".";
            case 189: return "-";
            case 187: return "=";
            case 109: return "\x1bOm";
            case 107: return "\x1bOk";
            default: break;
        }
        if (code >= 'A' && code <= 'Z') return std::string(1, static_cast<char>(code - 'A' + 'a'));
        if (code >= '0' && code <= '9') return std::string(1, static_cast<char>(code));
        return "";
    }();
    if (shift == 0) return plain;
    if (shift == 1) {
        if (code == 13) return "\x1bOQ";  // F2
        if (code == 27) return "\x1bOS";  // F4
        if (code == 32) return "\x1bOR";  // F3
        if (code >= 'A' && code <= 'Z') return std::string(1, static_cast<char>(code));
    }
    // Anything else as CSI-u: the key's character and 1 + (1 Shift, 2 Alt, 4 Control).
    const int mod = 1 + ((shift & 1) ? 1 : 0) + ((shift & 4) ? 2 : 0) + ((shift & 2) ? 4 : 0);
    const int cp = plain.size() == 1 ? static_cast<unsigned char>(plain[0]) : code;
    return "\x1b[" + std::to_string(cp) + ";" + std::to_string(mod) + "u";
}

// The script's keys as one stream of terminal bytes, with a key to close each message box (the
// scripted mode closes them by itself) and Escape for each dialog that the script cancels.
std::string typed(const std::vector<std::string>& lines) {
    std::string bytes;
    std::vector<std::string> before = scripted(lines, 0);
    for (size_t i = 0; i < lines.size(); i++) {
        const ScriptLine line = parsescriptline(lines[i]);
        if (line.kind == ScriptLine::key) bytes += terminalbytes(line.keycode, line.shift);
        if (line.kind == ScriptLine::type) bytes += line.text + "\r";
        const std::vector<std::string> after = scripted(lines, i + 1);
        for (size_t n = count(before, "msgbox: "); n < count(after, "msgbox: "); n++) bytes += "\r";
        if (count(after, "dialog: ") > count(before, "dialog: ") &&
            (i + 1 >= lines.size() || parsescriptline(lines[i + 1]).kind != ScriptLine::type))
            bytes += "\x1b[27u";
        before = after;
    }
    return bytes;
}

// The printed text with the title sequences taken out and line ends made plain.
std::string screen(const std::string& output) {
    std::string text;
    for (size_t i = 0; i < output.size(); i++) {
        if (output.compare(i, 2, "\x1b]") == 0) {
            const size_t end = output.find('\x07', i);
            if (end == std::string::npos) break;
            i = end;
            continue;
        }
        if (output[i] != '\r') text += output[i];
    }
    return text;
}

}  // namespace

TEST(TerminalMission, MissionOneIsWonWithTheKeyboardAloneAndSaysWhatTheScriptSays) {
    const std::vector<std::string> lines = scriptlines("mission1_victory");
    ASSERT_FALSE(lines.empty());
    const std::vector<std::string> expected = scripted(lines, lines.size());
    ASSERT_GT(count(expected, "msgbox: "), 0u) << "the script should end the mission";

    TempFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PtySession session({VANTREL_BINARY, "--dir", folder.path, "--seed", "7", "--no-voice", "--no-screen-reader"});
    ASSERT_TRUE(session.waitfor("Main menu.\r\n")) << session.output;
    const std::string bytes = typed(lines);
    for (size_t at = 0; at < bytes.size(); at += 32) {
        session.send(bytes.substr(at, 32));
        session.drain(5);  // what was printed meanwhile, so that the program never waits to print
    }
    // The last sentence of the scripted run, then the end.
    std::string last;
    for (const std::string& e : expected)
        if (e.rfind("say: ", 0) == 0 && e.size() > 5) last = e.substr(5);
    ASSERT_TRUE(session.waitfor(last)) << screen(session.output);
    session.send("\x03");
    EXPECT_NE(session.wait(), -1);
    EXPECT_TRUE(cooked(session.modes()));

    // Every spoken sentence of the scripted run, in order, on the terminal.
    const std::string shown = screen(session.output);
    size_t from = 0;
    for (const std::string& e : expected) {
        if (e.rfind("say: ", 0) != 0 || e.size() == 5 || e.find('\\') != std::string::npos) continue;
        const std::string sentence = e.substr(5) + "\n";
        const size_t at = shown.find(sentence, from);
        ASSERT_NE(at, std::string::npos) << "not printed in order: " << sentence << "\n" << shown.substr(from, 2000);
        from = at + sentence.size();
    }
    EXPECT_TRUE(folder.exists("game.sav")) << "a won first mission saves the game";
}
