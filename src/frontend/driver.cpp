// The driver between a front end's events and the game.
#include "frontend/driver.h"

#include "contract/absent_parts.h"
#include "state/game_state.h"

// The parts a platform may leave out: a voice and a screen-reader link that are never reached, as
// when the player's system has none, and a sound device that opens and plays nothing (a missing
// device would end the program at start-up).
struct Driver::Defaults {
    AbsentVoice voice;
    AbsentScreenReader screenreader;
    SilentSound sound;

    // The platform with its empty parts filled in.
    Platform filled(Platform platform) {
        if (!platform.voice) platform.voice = &voice;
        if (!platform.screenreader) platform.screenreader = &screenreader;
        if (!platform.sound) platform.sound = &sound;
        return platform;
    }
};

Driver::Driver(const Platform& platform, const std::string& apppath, const std::string& datapath)
    : defaults(std::make_unique<Defaults>()),
      played(std::make_unique<Game>(defaults->filled(platform), apppath, datapath)) {
    played->window.connect(this);
}

Driver::Driver(const Platform& platform, const RunOptions& options)
    : Driver(platform, options.apppath, options.datapath) {
    // Replaces the generator's own first seed, and must come before start() runs any game code.
    played->random.seed(options.seed);
    played->alreadyrunning = options.alreadyrunning;
}

// Defined here because the header only declares Game, and unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

void Driver::start() {
    played->Form_Load();
    if (played->ended) return;
    played->window.show();
    played->Form_Activate();
}

bool Driver::ended() const { return played->ended; }

void Driver::keypress(int keycode, int shift) { played->keypress(keycode, shift); }
bool Driver::ownkey(int keycode, bool up, long long at) { return played->ownkey(keycode, up, at); }
int Driver::readingline(Focus box) const { return played->readingline(box); }
void Driver::buttonclick(int button) { played->buttonclick(button); }
void Driver::timertick() { played->holder_Timer(); }
void Driver::repaint() { played->Form_Paint(); }
void Driver::activate() { played->Form_Activate(); }
void Driver::readaloud(const std::string& text) { played->readaloud(text); }
bool Driver::boxreadingkey(int keycode) const { return played->boxreadingkey(keycode); }
void Driver::windowlog(const std::string& line) { played->debuglog(line); }
bool Driver::justsaid(const std::string& text) const { return played->justsaid(text); }
