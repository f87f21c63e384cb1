// The scripted mode: its lines, its output, and the program run from a script.
#include <cstdio>

#include "harness.h"
#include "platform/script/script.h"

// Script lines are tested here from parsing to printed transcript. The parser is checked alone
// through parsescriptline; whole scripts then go through runscript on string streams by way of the
// run helper, and one test starts the built program to check its first line and exit status. The
// last tests cover the escaping that keeps each transcript entry on one line, and how a run ends.
TEST(ScriptLines, keys_with_modifiers_in_any_order) {
    struct Case {
        std::string line;
        ScriptLine::Kind kind;
        int code, shift;
    };
    // Shift counts 1, Ctrl 2 and Alt 4, added together, so Ctrl+Shift gives 3 in either order and
    // all three give 7. A single letter may be in either case, but key names may not: "enter" is
    // unknown. The plus in "KP+" belongs to the name, while "Shift+" lacks a key. A trailing
    // carriage return is dropped, so scripts with Windows line ends work. F1 to F12 run from 112
    // to 123, and "F" alone is the letter.
    const std::vector<Case> cases = {
        {"Enter", ScriptLine::key, 13, 0},        {"Shift+Enter", ScriptLine::key, 13, 1},
        {"Ctrl+Shift+T", ScriptLine::key, 84, 3}, {"Shift+Ctrl+t", ScriptLine::key, 84, 3},
        {"Alt+Ctrl+Shift+]", ScriptLine::key, 221, 7}, {"KP+", ScriptLine::key, 107, 0},
        {"Ctrl+KP-", ScriptLine::key, 109, 2},    {"Control", ScriptLine::key, 17, 0},
        {"Shift+Escape", ScriptLine::key, 27, 1}, {"7", ScriptLine::key, 55, 0},
        {",", ScriptLine::key, 188, 0},           {"PageDown", ScriptLine::key, 34, 0},
        {"", ScriptLine::skip, 0, 0},             {"# a comment", ScriptLine::skip, 0, 0},
        {"   ", ScriptLine::skip, 0, 0},          {" \t ", ScriptLine::skip, 0, 0},
        {"Shift+", ScriptLine::unknown, 0, 0},    {"Enterr", ScriptLine::unknown, 0, 0},
        {"enter", ScriptLine::unknown, 0, 0},     {"Enter\r", ScriptLine::key, 13, 0},
        {"Home", ScriptLine::key, 36, 0},         {"Shift+End", ScriptLine::key, 35, 1},
        {"F1", ScriptLine::key, 112, 0},          {"F7", ScriptLine::key, 118, 0},
        {"Ctrl+F12", ScriptLine::key, 123, 2},    {"F13", ScriptLine::unknown, 0, 0},
        {"F0", ScriptLine::unknown, 0, 0},        {"F07", ScriptLine::unknown, 0, 0},
        {"F", ScriptLine::key, 70, 0},            {"F1x", ScriptLine::unknown, 0, 0},
    };
    for (const Case& c : cases) {
        const ScriptLine parsed = parsescriptline(c.line);
        EXPECT_EQ(parsed.kind, c.kind) << c.line;
        // For skipped and unknown lines the zeros in the table are only fillers and are not
        // compared.
        if (c.kind == ScriptLine::key) {
            EXPECT_EQ(parsed.keycode, c.code) << c.line;
            EXPECT_EQ(parsed.shift, c.shift) << c.line;
        }
    }
}

TEST(ScriptLines, type_and_click_lines) {
    // Everything after the single space is the text, with its trailing space kept.
    EXPECT_EQ(parsescriptline("type Night Owl ").text, "Night Owl ");
    EXPECT_EQ(parsescriptline("type").kind, ScriptLine::type);
    EXPECT_EQ(parsescriptline("type").text, "");
    EXPECT_EQ(parsescriptline("click Command2").button, 2);
    EXPECT_EQ(parsescriptline("click Command4").kind, ScriptLine::unknown);
}

namespace {

// Runs a script in memory and returns its transcript; the error stream is copied out only when
// `errors` is given. Flags other than the two handled below are silently ignored, and the result
// of runscript is not checked.
std::string run(const std::string& script, const std::vector<std::string>& flags, const std::string& dir,
                std::string* errors = nullptr) {
    std::istringstream in(script);
    std::ostringstream out, err;
    RunOptions options;
    options.apppath = options.datapath = dir;
    // A fixed seed lets two runs of one script be compared line by line.
    options.seed = 7;
    for (const std::string& f : flags) {
        if (f == "--no-voice") options.novoice = true;
        if (f == "--no-screen-reader") options.noscreenreader = true;
    }
    runscript(in, out, err, options);
    if (errors) *errors = err.str();
    return out.str();
}

}  // namespace

TEST(ScriptMode, starts_with_the_welcome) {
    TempFolder dir;
    // An empty script still starts the game, and running out of lines prints no exit line.
    EXPECT_EQ(run("", {}, dir.path), "say: " + welcome + "\n");
    EXPECT_EQ(run("", {"--no-voice"}, dir.path),
              "say: " + welcome + "\n" + "title: " + welcome + "\n");
}

TEST(ScriptMode, reports_unknown_lines_with_their_number_and_goes_on) {
    TempFolder dir;
    std::string errors;
    run("Enter\nnonsense\n\ntype stray\n", {}, dir.path, &errors);
    EXPECT_EQ(errors, "line 2: unknown line: nonsense\nline 4: no dialog is open: type stray\n");
}

TEST(ScriptMode, the_same_script_and_seed_print_the_same_lines) {
    TempFolder a, b;
    const std::string script = "Down\nEnter\nUp\nTab\nPageUp\n]\n";
    // Separate folders keep anything the first run saves from affecting the second.
    EXPECT_EQ(run(script, {}, a.path), run(script, {}, b.path));
}

TEST(ScriptMode, the_program_prints_the_welcome_first) {
    TempFolder dir;
    const std::string command = std::string(VANTREL_BINARY) + " --script /dev/null --seed 1 --dir " + dir.path;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256] = {};
    // Only the first line is read, up to 255 characters; pclose then gives 0 only for a normal
    // exit with status 0.
    ASSERT_NE(fgets(buffer, sizeof buffer, pipe), nullptr);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(std::string(buffer), "say: " + welcome + "\n");
}

TEST(ScriptMode, escapes_backslashes_and_line_breaks) {
    EXPECT_EQ(escapeline("a\\b\r\nc"), "a\\\\b\\r\\nc");
}

TEST(ScriptMode, escapes_every_backslash_and_line_break_wherever_it_stands) {
    // The explicit length 3 keeps the zero byte inside the string, and it must pass through
    // unescaped. The runs of 62, 63 and 70 letters put a special character on either side of the
    // 64th byte, and the long ones put it far into the text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"plain", "plain"}, {"\\", "\\\\"}, {"\n\n", "\\n\\n"}, {"\r", "\\r"}, {"end\n", "end\\n"},
        {"\\r\n\\", "\\\\r\\n\\\\"}, {"\n\r\\\n\r\\", "\\n\\r\\\\\\n\\r\\\\"}, {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"long " + std::string(5000, 'x') + "\n" + std::string(3000, 'y'), "long " + std::string(5000, 'x') + "\\n" + std::string(3000, 'y')},
        {std::string(63, 'a') + "\n", std::string(63, 'a') + "\\n"}, {std::string(62, 'a') + "\\", std::string(62, 'a') + "\\\\"},
        {"\r" + std::string(70, 'a') + "\\\n", "\\r" + std::string(70, 'a') + "\\\\\\n"}};
    for (const auto& [text, escaped] : cases) EXPECT_EQ(escapeline(text), escaped);
    EXPECT_EQ(transcriptline("say", "a\nb"), "say: a\\nb");
    // An empty text keeps the colon and space, whereas exit drops whatever text it is given.
    EXPECT_EQ(transcriptline("say", ""), "say: ");
    EXPECT_EQ(transcriptline("exit", "ignored"), "exit");
}

TEST(ScriptMode, the_end_of_the_program_is_the_line_exit_alone) {
    TempFolder dir;
    // Enter after Escape ends the game, so the Down that follows must print nothing after the exit
    // line.
    const std::string out = run("Escape\nEnter\nDown\n", {}, dir.path);
    // With fewer than 5 characters the unsigned subtraction below would wrap round and substr
    // would throw.
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(out.substr(out.size() - 5), "exit\n");
}
