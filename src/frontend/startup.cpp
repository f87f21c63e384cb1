// Start-up, the window's own events, the three buttons and the pause `hold`.
#include "state/sides.h"
#include "frontend/menucodes.h"
#include "state/game_state.h"

void Game::Form_Load() {
    // The random numbers are seeded by the program before the window loads (--seed or the clock).
    // Version and history.
    version = "0.1 testing 3";
    historypos = 0;
    for (int i = 1; i < historyslots; i++) history[i].clear();

    // Speech.
    sapiok = 0;
    setupsapi();
    if (sapiok == 1 && !voice.open()) sapiok = 0;  // the voice is made once more; it keeps its connection
    sapirate = 2;
    std::string error;
    if (sapiok == 1) voice.setrate(sapirate, error);
    loadjaws();

    // Another program plays from this folder, and its saves would meet ours: the player hears why,
    // on the channel and at the rate of the settings, and this one ends before it touches a file.
    if (alreadyrunning) {
        readprogress();
        window.show();
        sayit("Vantrel is already running from this folder.");
        hold(3);
        endprogram();
        return;
    }

    // Sound.
    loadtype = 8;
    soundcount = 49;
    if (!sound.open()) {
        window.msgbox(
            "Unable to start DirectSound. Check to see that your sound card is properly installed.  Try running "
            "orbwick.exe from your Fenwold folder.  For some people, this can correct this issue.",
            "Vantrel");
        endprogram();
        return;
    }

    // Every slot of the rotation starts with the menu sound.
    for (int i = 1; i <= soundcount; i++) {
        std::string path = apppath + "\\sounds\\menu\\arrows.wav";
        setsound(i, path);
    }

    // Settings.
    readprogress();
    readsoundsettings();

    // Game state and the controls as the window opens.
    selected = 1;
    for (int s = 1; s <= 3; s++) {
        Mob[s].aliance = sidenone;
        Mob[s].name.clear();
        Mob[s].maxhealth = 0;
        Mob[s].health = 0;
        Mob[s].type = 0;
    }
    mobcount = 0;
    bonus1 = bonus2 = bonus3 = 1;
    menu = menumain;
    menupos = 0;
    // Positions in pixels, from the twips the controls were laid out in (15 twips a pixel).
    auto place = [](TextBox& box, int left, int top, int width, int height) {
        box.text = "Text1";
        box.visible = false;
        box.left = left;
        box.top = top;
        box.width = width;
        box.height = height;
    };
    place(Summarylabel, 320, 584, 161, 49);
    place(storylabel, 88, 592, 161, 49);

    // Welcome.
    sayit("Welcome to Vantrel, version " + version + ", by Mardle.  Main menu.");
}

void Game::Form_Activate() {
    for (TextBox* box : {&storylabel, &Summarylabel}) {
        box->left = 0;
        box->top = 0;
        box->width = window.width();
        box->height = window.height();
    }
}

void Game::Form_Paint() { drawscreen(); }

// The buttons are keys for a mouse: each does what its key does where the player is.
// End turn is Shift+E.
void Game::Command1_Click() { endturnkey(); }

// Do is Enter on the hero's options: only on the board, and not while an open box takes Enter;
// elsewhere the list holds the options of a mission already left.
void Game::Command2_Click() {
    if (!onboard() || storylabel.visible || Summarylabel.visible) return;
    dooption(List2.selecteditem());
}

void Game::Command3_Click() {
    int found = 0;
    for (int i = selected + 1; i <= mobcount && found == 0; i++)
        if (Mob[i].health > 0 && Mob[i].aliance == sideheroes) found = i;
    for (int i = 1; i <= selected - 1 && found == 0; i++)
        if (Mob[i].health > 0 && Mob[i].aliance == sideheroes) found = i;
    if (found != 0) selected = found;
    Command3.caption = Mob[selected].name;
    listoptions(0);
    drawscreen();
}

// A slot that holds no hero leaves the button as it was: an empty caption would tell an onlooker nothing.
void Game::showselected() {
    if (selected >= 1 && selected < tableslots && Mob[selected].aliance == sideheroes) Command3.caption = Mob[selected].name;
}

void Game::holder_Timer() {
    holder.interval = 0;
    window.settimer(holder.enabled, 0);
}

void Game::hold(double Seconds) {
    holder.enabled = true;
    holder.interval = static_cast<int>(roundhalfeven(Seconds * 1000));
    window.settimer(true, holder.interval);
    while (holder.interval >= 1) window.doevents();
    holder.enabled = false;
    window.settimer(false, 0);
}

void Game::showbox(TextBox& box, bool visible) {
    const Focus which = &box == &storylabel ? Focus::storylabel : Focus::Summarylabel;
    box.visible = visible;
    if (visible) {
        window.boxshown(which, box);
        return;
    }
    window.boxhidden(which);
    if (focus == which) setfocus(Focus::window);  // a hidden box does not keep the focus
    // What the box covered is shown again, as a repaint of the window would show it.
    Form_Paint();
}

void Game::setfocus(Focus control) {
    focus = control;
    window.focuschanged(control);
    // A box that takes the focus reads its first line once the action has finished, unless the
    // game is still speaking then.
    firstlinewaiting = false;
    firstlineafter.clear();
    if (control == Focus::storylabel) storyreading.start();
    if (control == Focus::Summarylabel) logreading.start();
    if (control == Focus::storylabel || control == Focus::Summarylabel) firstlinewaiting = lastsaidempty;
}

void Game::endprogram() {
    ended = true;
    window.endprogram();
}
