// What the rules tell the player, and the waits their telling takes: the rules speak only through it.
#pragma once

#include <string>
#include <vector>

class Narrator {
public:
    // A line of the message log, spoken with the turn's report; other events may run meanwhile.
    virtual void log(const std::string& line) = 0;
    // A sentence spoken at once.
    virtual void say(const std::string& text) = 0;
    // A game event's cue, panned by the board's column where it happens (0: no place, centred).
    virtual void cue(const std::string& name, int column = 0) = 0;
    // A pause of some seconds, with the window's events running.
    virtual void hold(double seconds) = 0;
    // A planner's plan list, as it draws its next deed from it; a narrator with no list of plans
    // shows nothing.
    virtual void showplan(const std::vector<std::string>& plan) { (void)plan; }

    // The end of a turn's telling; a narrator with no window has none of these.
    // A fresh log for the new turn: the lines told so far are dropped.
    virtual void newlog() {}
    // The hero who acts first in the new turn; 0: none is left, and the selection stays.
    virtual void select(int hero) { (void)hero; }
    // The turn's log spoken at once.
    virtual void readlog() {}
    // The log shown for reading it again, with the focus.
    virtual void showlog() {}
    // The acting hero's options made anew.
    virtual void relist() {}
    // The board drawn again.
    virtual void drawboard() {}

    // What carrying out a hero's option needs of the window.
    // The answer to a question in a dialog; empty when nobody answers.
    virtual std::string ask(const std::string& prompt, const std::string& title) {
        (void)prompt;
        (void)title;
        return {};
    }
    // A notice the player closes.
    virtual void alert(const std::string& text) { (void)text; }
    // The newest line of the log spoken again.
    virtual void readnewest() {}

protected:
    ~Narrator() = default;
};
