// The game object: the value types composed, the window's controls, the outside parts, and the
// operations that need all of them.
//
// Index of this header:
//   1. The values it composes, each in a header of its own: state/board_state.h (people, furniture,
//      tiles, size, turn), state/campaign_state.h, state/menu_position.h, state/speech_history.h,
//      state/sound_rotation.h
//   2. The fields of its own: the window's controls, settings, folders, the random draws
//   3. Operations, by the folder that defines them:
//        state/     construction, random draws, files (the tables' own operations: board_state.cpp)
//        speech/    sayit and the speech channels
//        sound/     makesound and the sound slots
//        frontend/  start-up, window events, keys, menus, tile sentences, board drawing
//        rules/     option lists, and the game's side of the rules' free functions: the narrator's
//                   calls, the plan list, the end of turn, carrying out an option (rules/options.cpp)
//        campaign/  the story box around a set-up (the set-up itself: campaign/mission_setup.h),
//                   mission end, the kept campaign
//
// Everything runs on one thread. Fields keep the names the game has always used for them.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "contract/keycodes.h"
#include "contract/platform.h"
#include "frontend/box_reading.h"
#include "rules/narrator.h"
#include "state/board_state.h"
#include "state/campaign_state.h"
#include "state/menu_position.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/sound_rotation.h"
#include "state/speech_history.h"

// The game composes the values in the order the game has always listed them: the board, the
// campaign, the front end's position, the speech, the sound; the fields keep their names.
class Game : public ControlWatcher,
             public Narrator,
             public BoardState,
             public CampaignState,
             public MenuPosition,
             public SpeechHistory,
             public SoundRotation {
public:
    Game(const Platform& platform, std::string apppath, std::string datapath);

    // -----------------------------------------------------------------------------------------
    // 2. Fields
    // -----------------------------------------------------------------------------------------

    // Another program plays from the data folder: start-up refuses.
    bool alreadyrunning = false;

    // The window's controls.
    ListBox List1, List2, List3;
    TextBox Summarylabel, storylabel;
    Button Command1{"End turn"}, Command2{"Do"}, Command3{"Batman"};
    Timer holder;
    Focus focus = Focus::window;

    // Settings and constants.
    std::string version = "0.1 testing 3";
    int progress = 0;

    // The program folder (sounds) and the folder of progress.ini, game.sav and debuglog.txt.
    std::string apppath;
    std::string datapath;

    // The one random-number generator.
    Random random;

    // -----------------------------------------------------------------------------------------
    // 3. Operations
    // -----------------------------------------------------------------------------------------

    // --- state/tables.cpp: random draws ---
    double rnd();                // one draw, uniform in [0, 1)
    int rndint(int n);           // a whole number from 1 to n: int(draw * n) + 1

    // --- state/files.cpp: progress.ini, game.sav, debuglog.txt ---
    void saveprogress();
    void readprogress();  // start-up: only when the file exists and holds three numbers
    void savesoundsettings();  // sound.ini: the sound level and whether the cues are on
    void readsoundsettings();  // start-up: only when the file holds a level 0 to 10
    void savegame(const std::string& file);
    // The campaign kept after a purchase or a recruit: game.sav as a won mission writes it, without
    // the saved sound; says only a failure. Nothing while the test mission has the roster lent.
    void savechanges();
    void loadgame(const std::string& file);
    void debuglog(const std::string& line);
    // Puts a whole file in place of the old one, or leaves the old one untouched.
    bool replacefile(const std::string& path, const std::string& content);

    // --- speech/sayit.cpp ---
    void sayit(std::string text);
    void setupsapi();
    void loadjaws();
    void settitle(const std::string& text);  // also where a title-reading screen reader looks

    // --- sound/sound.cpp ---
    void makesound(const std::string& path, double volume, double pan, double loop, int bufferindex);
    void setsound(int slot, std::string& path);
    void setvol(int slot, double& volume);  // comes back rounded to two decimals
    void setpan(int slot, double& pan);  // comes back rounded to two decimals
    // The usual call: full volume, centred, once, the next slot of the rotation.
    void playsound(const std::string& path) { makesound(apppath + path, 0, 0, 0, -1); }
    // --- sound/cues.cpp ---
    // A game event's cue, panned by the board's column where it happens (0: no place, centred), in a
    // slot of its own beside the rotation. The rules tell of their events through this call alone.
    void cue(const std::string& name, int column = 0) override;
    // One sound of the sonar's sweep: a cue's file, its pan (-1 left to 1 right) and the milliseconds
    // it waits; `place` (0 to sonarslots - 1) is its place in the sweep and its slot. stopsweep ends
    // a sweep still sounding.
    void sweepsound(const std::string& name, double pan, int at, int place);
    void stopsweep();

    // --- frontend/startup.cpp: start-up, the window's events, hold ---
    void Form_Load();  // the start-up sequence
    void Form_Activate();
    void Form_Paint();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void showselected();  // the hero button names the selected hero
    void holder_Timer();
    void hold(double Seconds) override;
    void showbox(TextBox& box, bool visible);  // show or hide the story box or the log box
    void setfocus(Focus control);
    // The controls tell the game of each change; it passes them on to the window
    // (these three in frontend/box_keys.cpp).
    void listchanged(Control control, const ListBox& list, ListChange change) override;
    void textchanged(Control control, const std::string& text) override;
    void boxtextchanged(Control control, const BoxText& text, TextChange change) override;
    void endprogram();   // ends the program once the current key has been handled
    bool ended = false;  // the program has ended itself

    // --- frontend/keyboard.cpp: the road of a key ---
    void keypress(int keycode, int shift);  // waits while an action runs, then the handlers
    void buttonclick(int button);
    void Form_KeyDown(int KeyCode, int Shift);
    void List2_KeyDown(int KeyCode, int Shift);
    void storylabel_KeyDown(int KeyCode, int Shift);
    void Summarylabel_KeyDown(int KeyCode, int Shift);
    // The main handler's commands (frontend/commands.cpp).
    void openlog();          // L
    void endturnreminder();  // E without Shift
    void nexthero();
    void listpeople(int KeyCode);  // Z heroes, X enemies, C furniture
    void nextenemyhere();
    void changerate(int step);
    void nextchannel();
    void endturnkey();  // Shift+E and the End turn button
    // The board has the keys (cursor or hero mode): a mission is under way.
    bool onboard() const;
    void changesoundlevel(int step);  // F7 and F8 (frontend/sound_level.cpp)
    void togglecues();                // F9 (frontend/sound_level.cpp)
    void closeboxes();  // Shift+Escape leaves an open story or log box
    // The player's own questions (frontend/status_reports.cpp): H the heroes, T the mission.
    void heroreport();
    void missionreport();
    // Finding one's way on the board (frontend/finding.cpp): F and Shift+F the enemies nearest
    // first, G back to the hero, W where the option's target stands.
    void findenemy(int step);
    void gotohero();
    void optiontarget();
    // Where a tile lies from the selected hero: "2 west and 1 north", or "here".
    std::string fromhero(int a, int b) const;
    int foundenemy = 0;  // the enemy F found last; 0 none yet
    void dangerreport();  // D, the known aims of the guns (frontend/danger.cpp)
    void listplace();     // U, the entry's place in its list and its uses left (frontend/list_place.cpp)
    void sonar();         // S, every person on the board by ear in one sweep (frontend/sonar.cpp)
    bool keytaken = false;  // the main handler acted on the key: the focused control does not as well

    // --- frontend/box_keys.cpp: the boxes that read themselves, line by line ---
    // The lines a box reads: the story's paragraphs; the log's entries, newest first.
    const std::deque<std::string>& boxlines(Focus box);
    void readboxkey(Focus box, int keycode);
    void readfirstline();  // once the action that gave a box the focus has finished
    // A key event that the game injected itself and the window hands back: dropped.
    bool ownkey(int keycode, bool up, long long at);
    int readingline(Focus box) const;
    bool boxreadingkey(int keycode) const;  // frontend/native_reading.cpp
    BoxReading storyreading, logreading;
    bool firstlinewaiting = false;
    // The game's sentence after which the box's first line is read all the same (the victory word
    // before the closing story); empty: a box opened while the game spoke leaves it to finish.
    std::string firstlineafter;

    // --- frontend/help.cpp: F1, the keys that work where the player is ---
    std::vector<std::string> helplines() const;
    void openhelp();
    bool helpkey(int keycode, int shift);  // true when the open help took the key
    bool helpopen = false;
    std::vector<std::string> helptext;
    BoxReading helpreading;

    // --- frontend/menus.cpp ---
    void menus(int KeyCode, int Shift);
    // Moves menupos in a menu of `entries` entries; `stopatends` 0 wraps around, 1 stops at the ends.
    void cycleme(int KeyCode, int Shift, int entries, int stopatends);
    int menuentries() const;  // the number of entries of the open menu
    void menuend(bool last);  // Home and End: the first or the last entry
    void mainmenu(int KeyCode, int Shift);
    void hideoutmenu(int KeyCode, int Shift);
    void optionsmenu(int KeyCode, int Shift);
    // --- frontend/creation.cpp, frontend/upgrade.cpp ---
    void creationmenu(int KeyCode, int Shift);
    void finishcreation();
    // The slot being created: `selected` may move to another hero meanwhile (N works in every menu).
    int creating = 1;
    void upgrademenu(int KeyCode, int Shift);
    std::string upgradetext(int entry) const;

    // --- frontend/mission_start.cpp ---
    void startusout();

    // --- frontend/saytile.cpp, frontend/drawscreen.cpp ---
    void saytile(int column, int row);
    void drawscreen();

    // --- rules/options.cpp: option lists and the message log ---
    void listoptions(int person = 0);  // 0: the selected hero
    void list2additem(const std::string& option);
    void list1additem(const std::string& text);

    // --- rules/dooption.h's carrying out of an option by the selected hero, with the window's part
    //     of it (rules/options.cpp): the direction dialog, the notice, the newest log line ---
    void dooption(std::string option);
    std::string ask(const std::string& prompt, const std::string& title) override;
    void alert(const std::string& text) override;
    void readnewest() override;
    // What the rules tell (rules/options.cpp): a log line through list1additem, a sentence through sayit.
    void log(const std::string& line) override;
    void say(const std::string& text) override;

    // --- the enemies in the window's lists (targeting, gunfire, deeds and planning are free
    //     functions of rules/targeting.h, gunfire.h, enemy_deeds.h, enemy_plans.h) ---
    void mobcheck();  // rules/enemy_review.h: the enemy review key, spoken
    // rules/options.cpp: a planner's plan list (rules/enemy_plans.h) shown in List3.
    void listenemyoptions(int enemy);
    void showplan(const std::vector<std::string>& plan) override;
    // The enemy branch of list2additem: the entries of one option of the enemy `listmob`, added to List3.
    void enemyoption(const std::string& option);
    // rules/enemy_plans.h's step toward the target, with the plan shown in List3; the step's report.
    std::string enemyapproach(int enemy);
    // campaign/mission_end.cpp: a won mission's closing story, then the hideout (and the save).
    void mission0end();
    void mission1end();
    void mission2end();
    // Fills the story box with a mission's closing paragraphs, shows it and says the victory word.
    void closingstory(int missionnumber, const std::string& victoryword);

    // --- rules/endturn.h's end of a turn, told through the calls below (rules/options.cpp) ---
    void endturn();
    void newlog() override;
    void select(int hero) override;
    void readlog() override;
    void showlog() override;
    void relist() override;
    void drawboard() override;

    // --- campaign/missions.cpp (the tables' part in campaign/mission_setup.h), mission_end.cpp ---
    void mission0();
    void mission1();
    void mission2();
    void mission3();
    void endcheck();
    // campaign/kept_campaign.h's keeping, the hero button named again (in campaign/mission_end.cpp):
    // the test mission borrows the roster and gives it back.
    void keepcampaign();
    void restorecampaign();  // does nothing when nothing is kept

    // --- speech/readaloud.cpp: what the window's own controls read aloud ---
    void readaloud(const std::string& text);
    // Reads a text right after the game's sentence `said`, which the voice then says first.
    void readaloudafter(const std::string& said, const std::string& text);
    bool justsaid(const std::string& text) const { return !lastsaidempty && history[1] == text; }
    bool lastsaidempty = true;  // the last text through sayit was empty
    // Steps 3 to 6 of sayit: the text handed to the chosen channel alone.
    void speakonchannel(const std::string& text);

    // The outside parts.
    Window& window;
    Voice& voice;
    ScreenReader& screenreader;
    SoundDevice& sound;
    Transcript* transcript;
    Storage* storage;

private:
    // Keys that arrived while an action was running, handled in order once it has finished.
    std::deque<std::pair<int, int>> waitingkeys;
    // Key events injected and still to come back: code, key-up, when.
    struct Injected {
        int keycode;
        bool up;
        long long at;
    };
    std::deque<Injected> injected;
    // The boxes' lines, made again after their text changes.
    std::deque<std::string> storylines, loglines;
    bool storystale = true, logstale = true;
    bool busy = false;
    void handlekey(int keycode, int shift);
    void drawmirror(const std::string& text);

    // The window's part of a mission's set-up around campaign/mission_setup.h's.
    void setupmission(int number);
};
