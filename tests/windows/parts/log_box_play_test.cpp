// The real game in the Win32 window over many turns: each end of turn writes the log box as often as
// the first did, however long the log has grown, the box holds the whole log, and the turn's
// processor time is printed at the start and after hundreds of turns.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "boards.h"
#include "frontend/driver.h"
#include "tests/doubles/recording_platform.h"
#include "platform/win32/com_dispatch.h"
#include "platform/win32/win32_window.h"
#include "state/game_state.h"

namespace {

// The processor time of this process so far, in milliseconds.
double processorms() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    auto ms = [](const FILETIME& t) {
        return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 10000.0;
    };
    return ms(kernel) + ms(user);
}

std::wstring boxtext(HWND box) {
    const int length = GetWindowTextLengthW(box);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(box, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace

TEST(LogBoxPlay, EachEndOfTurnWritesTheLogBoxAsOftenHoweverLongTheLogHasGrown) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::filesystem::path folder =
        std::filesystem::path(temp) / (L"vantrel-logbox-" + std::to_wstring(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    const std::u8string name = folder.u8string();
    const std::string path(name.begin(), name.end());

    Win32Window window;
    std::string error;
    ASSERT_TRUE(window.open(error)) << error;
    Recorder recorder;
    RecordingVoice voice;
    RecordingScreenReader reader;
    RecordingSound sound;
    {
        Driver driver(Platform{&window, &voice, &reader, &sound, nullptr}, path, path);
        Game& g = driver.game();
        g.random.seed(1);
        g.Form_Load();
        window.show();
        g.Form_Activate();
        fillboard(g, 30);
        playuntilbusy(g);
        // The same board each turn, the log kept, as in a long mission.
        const Board board(g);
        HWND log = GetDlgItem(window.handle(), Win32Window::firstbox);
        HWND endturn = GetDlgItem(window.handle(), Win32Window::firstbutton);
        ASSERT_NE(log, nullptr);
        ASSERT_NE(endturn, nullptr);
        const int turns = 400;
        std::vector<double> cost;
        std::vector<int> writes;
        for (int t = 1; t <= turns; t++) {
            board.lay(g, true);
            const int turn = g.turn;
            const int before = window.boxwrites(Focus::Summarylabel);
            const double start = processorms();
            PostMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(Win32Window::firstbutton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(endturn));
            const ULONGLONG deadline = GetTickCount64() + 10000;
            const UINT_PTR wake = SetTimer(nullptr, 0, 100, nullptr);  // so that a lost click cannot block
            while (g.turn == turn && GetTickCount64() < deadline) window.step();
            KillTimer(nullptr, wake);
            cost.push_back(processorms() - start);
            ASSERT_EQ(g.turn, turn + 1) << "turn " << t;
            writes.push_back(window.boxwrites(Focus::Summarylabel) - before);
        }
        // The turn's lines go in as they did on the first turn, whatever the log's length: the
        // report's first line, which the game's silencing of the voice lets the box be asked for
        // in mid-turn, and the rest once the click is over.
        ASSERT_GE(writes.front(), 1);
        EXPECT_LE(writes.front(), 2);
        for (size_t t = 0; t < writes.size(); t++) ASSERT_EQ(writes[t], writes.front()) << "turn " << t + 1;
        // The box holds the whole log, the last turn's lines on top.
        EXPECT_TRUE(boxtext(log) == widen(g.Summarylabel.text.str()));
        auto median = [&](size_t from, size_t to) {
            std::vector<double> part(cost.begin() + static_cast<long>(from), cost.begin() + static_cast<long>(to));
            std::sort(part.begin(), part.end());
            return part[part.size() / 2];
        };
        std::printf("log box play: %zu log lines after %d turns; an end of turn's processor time, median of "
                    "turns 1 to 50 %.2f ms, of turns %d to %d %.2f ms\n",
                    g.Summarylabel.text.lines().size(), turns, median(0, 50), turns - 49, turns,
                    median(cost.size() - 50, cost.size()));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
