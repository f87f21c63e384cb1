// The letter commands of the main key handler: heroes, lists, enemies here, speaking rate and channel.
#include <algorithm>

#include "contract/keycodes.h"
#include "frontend/menucodes.h"
#include "speech/channels.h"
#include "campaign/story.h"
#include "state/game_state.h"
#include "state/sides.h"

namespace {

// Answers the letter keys with sentences built from the Mob and Item tables, and changes the
// selected hero, the speech rate and the speech channel. The scans of both tables start at slot 1,
// stay below tableslots and pass over entries whose health is zero or less. Two fields carry a
// place from one key press to the next: selected for the heroes and looked for the enemies under
// the cursor. Rate and channel are saved as soon as they change.
bool livinghero(const MobRecord& m) { return m.health > 0 && m.aliance == sideheroes; }

}  // namespace

// Searches the slots after the selected one first, then those before it. With living heroes in
// slots 1, 2 and 4 and slot 2 selected, the first press gives 4 and the next one 1.
void Game::nexthero() {
    for (int i = selected + 1; i <= mobcount && i < tableslots; i++) {
        if (!livinghero(Mob[i])) continue;
        selected = i;
        showselected();
        if (cursora == Mob[i].a && cursorb == Mob[i].b)
            sayit(Mob[i].name + " selected at this location.");
        else
            sayit(Mob[i].name + " selected at location " + saycoords(Mob[i].a) + " " + std::to_string(Mob[i].b) + ".");
        listoptions(0);
        drawscreen();
        return;
    }
    // Stops short of the selected slot, so a hero without living companions is not found again and
    // the last sentence is reached.
    for (int i = 1; i <= selected - 1 && i < tableslots; i++) {
        if (!livinghero(Mob[i])) continue;
        selected = i;
        showselected();
        sayit(Mob[i].name + " selected.");
        listoptions(0);
        drawscreen();
        return;
    }
    sayit("You only have " + Mob[selected].name + ".");
}

// Serves three keys: C lists furniture, X enemies, and every other key code the heroes, which is
// how Z gets its list.
void Game::listpeople(int KeyCode) {
    std::string text;
    int count = 0;
    if (KeyCode == keyC) {
        for (int i = 1; i <= itemcount && i < tableslots; i++) {
            if (Item[i].health <= 0) continue;
            count++;
            text += Item[i].name + " at " + saycoords(Item[i].a) + ", " + std::to_string(Item[i].b) + ".  ";
        }
        sayit(count == 0 ? "No furnature found" : text);
        return;
    }
    const int side = KeyCode == keyX ? sideenemies : sideheroes;
    for (int i = 1; i <= mobcount && i < tableslots; i++) {
        if (Mob[i].aliance != side || Mob[i].health <= 0) continue;
        count++;
        text += Mob[i].name + " at " + saycoords(Mob[i].a) + ", " + std::to_string(Mob[i].b) + ".  ";
    }
    // The scan leaves text empty when it counts nobody, so a sentence takes its place.
    if (count == 0) text = side == sideheroes ? "No heroes found" : "No enemies found";
    sayit(text);
}

// Goes round the enemies on the cursor's tile, one for each press. With two of them in slots 2 and
// 5 and looked at 2, it tells of 5, then of 2 again.
void Game::nextenemyhere() {
    auto here = [this](int i) {
        const MobRecord& m = Mob[i];
        return m.health > 0 && m.aliance == sideenemies && m.a == cursora && m.b == cursorb;
    };
    // Both passes need this bound, as looked may be greater than mobcount: with looked 5 and
    // mobcount 3 the first pass is empty and the second covers 1 to 3.
    const int last = std::min(mobcount, tableslots - 1);
    int found = 0;
    // Zero can stand for nothing found because slot 0 is never accepted.
    for (int i = looked + 1; i <= last && found == 0; i++)
        if (i >= 1 && here(i)) found = i;
    // Includes the looked slot itself, so a lone enemy is told again at each press.
    for (int i = 1; i <= std::min(looked, last) && found == 0; i++)
        if (here(i)) found = i;
    if (found == 0) {
        sayit("No enemies here.");
        return;
    }
    looked = found;
    const MobRecord& m = Mob[found];
    std::string text = m.name;
    if (m.status.find("[Pinned]") != std::string::npos) text += " is pinned";
    if (m.status.find("[Dazed]") != std::string::npos) text += " is dazed";
    if (m.status.find("[Netted]") != std::string::npos) text += " is netted";
    text += ", health " + numtext(m.health) + ", fighting skill " + numtext(m.fight) + ".  ";
    if (!m.action.empty()) text += "  " + heorshe(m.gender) + " plans to " + m.action + " next turn.  ";
    sayit(text);
}

void Game::changerate(int step) {
    // At either end the rate stays put: 10 and a step of 1 give 10, which is still spoken and
    // saved.
    sapirate = std::clamp(sapirate + step, 1, 10);
    std::string error;
    // Without a working voice the new rate is still kept in sapirate and saved.
    if (sapiok == 1) voice.setrate(sapirate, error);
    sayit("Sapi rate changed to " + std::to_string(sapirate) + ".");
    saveprogress();
}

void Game::nextchannel() {
    speechmode = speechmode + 1;
    // Past the last channel the round begins again with the voice.
    if (speechmode > channelreaderlink) speechmode = channelvoice;
    const std::string title = "Mardle's Vantrel (v" + version + ")";
    // A channel's sound is its only confirmation; the front end may show it as well.
    switch (speechmode) {
        case channelvoice:
            settitle(title);
            playsound("/sounds/Menu/SAPI.wav");
            window.note("Speech channel 1, the voice.");
            break;
        case channeltitle:
            playsound("/sounds/Menu/NVDA.wav");
            window.note("Speech channel 2, the title.");
            break;
        case channeltitlekeystroke:
            playsound("/sounds/Menu/WE.wav");
            window.note("Speech channel 3, the title with its keystroke.");
            break;
        default:
            // Any other jawsstate skips this channel and falls back to the voice, which is then
            // announced in words.
            if (jawsstate == 1) {
                settitle(title);
                playsound("/sounds/Menu/JAWS.wav");
                window.note("Speech channel 4, the screen reader.");
            } else {
                speechmode = channelvoice;
                settitle(title);
                sayit("Jaws does not seem to be responding, Sapi on.");
            }
            break;
    }
    // Saved after the switch, so that a fallback to the voice is what gets stored.
    saveprogress();
}

// Leaving an open box for the Main menu: it is hidden with its closing sound, and nothing else of
// its closing runs (the mission is left, not finished).
void Game::closeboxes() {
    // Remembers whether a box was open, so the sound plays once even for two boxes and not at all
    // for none.
    bool closed = false;
    for (TextBox* box : {&storylabel, &Summarylabel}) {
        if (!box->visible) continue;
        showbox(*box, false);
        closed = true;
    }
    if (closed) playsound("/sounds/Menu/previous.wav");
}

// Shift+E and the End turn button: a turn ends only on the board. Elsewhere no mission is under
// way, and an end of turn would report and move the people of a mission already left.
void Game::endturnkey() {
    if (onboard()) endturn();
    else sayit("No mission is under way.");
}

bool Game::onboard() const { return menu == menunone || menu == menuoptions; }
