// Fuzz target: the game played on a hostile save. The input up to its first NUL byte is game.sav,
// loaded through the Main menu's "Load saved game"; each byte after it is a key, a click or the
// answer to a dialog, played on the in-memory platform. (The save reader alone, NUL bytes and all,
// is fuzz_savefile's.)
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "contract/keycodes.h"
#include "frontend/driver.h"
#include "tests/doubles/recording_platform.h"
#include "state/game_state.h"

namespace {

struct Press {
    int code;   // a key code, or -1 to -3 for a click on Command1 to Command3
    int shift;  // 1 Shift, 2 Control, 4 Alt
};

// The game's keys, the menus' and the board's most often; a byte's low six bits pick one.
constexpr Press presses[64] = {
    {keydown, 0}, {keydown, 0}, {keydown, 0}, {keyup, 0}, {keyup, 0}, {keyleft, 0}, {keyright, 0}, {keyenter, 0},
    {keyenter, 0}, {keyenter, 0}, {keyenter, shiftmask}, {keyenter, shiftmask}, {keyescape, 0}, {keyescape, shiftmask},
    {keyspace, 0}, {keyspace, 0}, {keyE, shiftmask}, {keyE, shiftmask}, {keyE, shiftmask}, {keyN, 0}, {keyN, 0},
    {keyM, 0}, {keyE, 0}, {keyZ, 0}, {keyX, 0}, {keyC, 0}, {keyV, 0}, {keyL, 0}, {keytab, 0}, {keypageup, 0},
    {keypagedown, 0}, {keyopen, 0}, {keyclose, 0}, {keycomma, 0}, {keyperiod, 0}, {keycontrol, 0}, {keyR, 0},
    {keydelete, 0}, {keybackspace, 0}, {keyminus, 0}, {keyequals, 0}, {keypadminus, 0}, {keypadplus, 0},
    {keyshift, 0}, {keyA, 0}, {'7', 0}, {keyH, 0}, {keyT, 0}, {keyF7, 0}, {keyF8, 0}, {keyhome, 0}, {keyend, 0},
    {keyF1, 0}, {keyF2, 0}, {keyF3, 0}, {keyF4, 0}, {keyF5, 0}, {keydown, shiftmask}, {keyup, ctrlmask},
    {keyright, altmask}, {-1, 0}, {-2, 0}, {-3, 0}, {keyS, 0},
};

// What a dialog is answered with: directions, names, nothing, nonsense, bytes that are not UTF-8.
const char* const answers[16] = {"N", "S", "E", "W", "n", "w", "", "", "north", " N", "Night Owl", "PersonMan",
                                 "Kara", "A\x80\x80\xff", "$A$B$C", "x"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string save = split == std::string::npos ? input : input.substr(0, split);
    const std::string plays = split == std::string::npos ? std::string() : input.substr(split + 1);

    // The program folder holds no sounds; the data folder holds the save alone for every input.
    static const std::filesystem::path root = std::filesystem::temp_directory_path() / "vantrel-fuzz-play";
    std::error_code ignored;
    std::filesystem::remove_all(root / "data", ignored);
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "data" / "game.sav", std::ios::binary) << save;

    Recorder recorder;
    recorder.limit = 100;
    RecordingWindow window(recorder);
    window.drawlimit = 100;
    RecordingVoice voice;
    RecordingScreenReader screenreader;
    RecordingSound sound;
    size_t next = 0;
    window.answer = [&](const std::string&, const std::string&) -> std::string {
        if (next >= plays.size()) return "";
        return answers[static_cast<unsigned char>(plays[next++]) % 16];
    };
    Driver driver(Platform{&window, &voice, &screenreader, &sound, &recorder}, (root / "app").string(),
                  (root / "data").string());
    Game& game = driver.game();
    game.random.seed(1);
    game.Form_Load();

    // Down to "Load saved game" and Enter, then the input's keys.
    for (int k = 0; k < 4; k++) game.keypress(keydown, 0);
    game.keypress(keyenter, 0);
    while (next < plays.size() && !game.ended && !window.ended) {
        const Press& press = presses[static_cast<unsigned char>(plays[next++]) % 64];
        if (press.code < 0)
            game.buttonclick(-press.code);
        else
            game.keypress(press.code, press.shift);
    }
    return 0;
}
