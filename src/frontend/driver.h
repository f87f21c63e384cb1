// What every front end drives: the game made from a platform and options, the start-up, each key
// and click, and whether the program has ended. The driver is the window's only listener: a front
// end turns its own events into these calls and draws, and never reaches the game itself.
#pragma once

#include <memory>
#include <string>

#include "contract/platform.h"
#include "contract/run.h"

class Game;

class Driver : public WindowEvents {
public:
    // Makes the game and connects the platform's window to this driver. Of the platform only the
    // window must be there: an empty voice, screen-reader link or sound device is the core's own,
    // which is never reached and plays nothing.
    Driver(const Platform& platform, const RunOptions& options);  // the folders, seed and data folder's hold
    // The game on these folders, its generator at its own first seed (tests, benchmarks, random play).
    Driver(const Platform& platform, const std::string& apppath, const std::string& datapath);
    ~Driver() override;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The start-up sequence; the window shows once it has run, unless the program ended in it.
    void start();
    // A key: the game's own injected keys and a lone modifier's auto-repeat are dropped here.
    void key(const KeyEvent& event) { keyevent(event); }
    void click(int button) { buttonclick(button); }  // Command1 to Command3
    bool ended() const;

    // The game itself, for the tests, the benchmarks and random play that look into it; its header
    // is theirs to include, never a front end's.
    Game& game() const { return *played; }

    // What the window tells the game.
    void keypress(int keycode, int shift) override;
    bool ownkey(int keycode, bool up, long long at) override;
    int readingline(Focus box) const override;
    void buttonclick(int button) override;
    void timertick() override;
    void repaint() override;
    void activate() override;
    void readaloud(const std::string& text) override;
    bool boxreadingkey(int keycode) const override;
    void windowlog(const std::string& line) override;
    bool justsaid(const std::string& text) const override;

private:
    struct Defaults;
    std::unique_ptr<Defaults> defaults;  // made before the game, which holds on to them
    std::unique_ptr<Game> played;
};
