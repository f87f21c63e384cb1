// A listener of the window's events that keeps only what the dialog reads, for the tests of the
// text-input dialog's own rules.
#pragma once

#include <string>
#include <vector>

#include "contract/window.h"

struct DialogListener : WindowEvents {
    std::vector<std::string> read;
    void keypress(int, int) override {}
    void buttonclick(int) override {}
    void timertick() override {}
    void repaint() override {}
    void activate() override {}
    void readaloud(const std::string& text) override { read.push_back(text); }
};
