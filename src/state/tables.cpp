// The game object's construction and its random draws.
#include "state/game_state.h"

// Builds the game from the platform's parts and two folder paths, then hooks its lists, labels and
// captions to this object under their control ids. The window, voice, screen reader and sound
// pointers are dereferenced here, so they must not be null; transcript and storage are taken as
// given. Both draws below use the one `random` member, so each call shifts the numbers that later
// calls get.
Game::Game(const Platform& platform, std::string apppath_, std::string datapath_)
    : apppath(std::move(apppath_)),
      datapath(std::move(datapath_)),
      window(*platform.window),
      voice(*platform.voice),
      screenreader(*platform.screenreader),
      sound(*platform.sound),
      transcript(platform.transcript),
      storage(platform.storage) {
    List1.watch(this, Control::List1);
    List2.watch(this, Control::List2);
    List3.watch(this, Control::List3);
    Summarylabel.text.watch(this, Control::Summarylabel);
    storylabel.text.watch(this, Control::storylabel);
    Command1.caption.watch(this, Control::Command1);
    Command2.caption.watch(this, Control::Command2);
    Command3.caption.watch(this, Control::Command3);
    // The window learns the buttons' first captions as it would any later one.
    for (const auto& [id, button] : {std::pair{Control::Command1, &Command1}, {Control::Command2, &Command2},
                                     {Control::Command3, &Command3}})
        window.textchanged(id, button->caption);
}

double Game::rnd() { return random.draw(); }

int Game::rndint(int n) { return random.whole(n); }
