// The notes of every sound effect. The four speech-channel sounds differ in how many notes they
// have (the voice one, then two, three and four notes), so they can be told apart by ear.
#include "effects.h"

#include <cmath>
#include <string>

namespace {

const std::vector<double> soft{0.15};                // nearly a pure tone
const std::vector<double> bell{0.35, 0.12, 0.05};    // bright but round
const std::vector<double> wood{0.0, 0.25, 0.0, 0.1}; // hollow, like a small marimba
const std::vector<double> reed{0.5, 0.35, 0.2, 0.12, 0.06};  // a vowel-like buzz

// The sonar's sounds, one file a kind and row, all in cues/: a person's tone (a hero's bell, an
// enemy's buzz, each also half as loud and duller for one dazed or netted) and the edges' click.
void addsonar(std::vector<Effect>& all) {
    const std::vector<double> dullbell{0.15, 0.05};
    const std::vector<double> dullreed{0.25, 0.15, 0.08};
    for (int row = 0; row < sonarrows; row++) {
        const double hz = sonarpitch(row);
        const std::string number = std::to_string(row);
        if (row >= 1 && row <= 15) {
            const std::string name = "cues/sonar-";
            all.push_back({name + "hero-" + number + ".wav", 0.24, {{0, 70, hz, hz, 1, 40, bell}}});
            all.push_back({name + "hero-" + number + "-soft.wav", 0.12, {{0, 70, hz, hz, 1, 40, dullbell}}});
            all.push_back({name + "enemy-" + number + ".wav", 0.24, {{0, 70, hz, hz, 1, 40, reed}}});
            all.push_back({name + "enemy-" + number + "-soft.wav", 0.12, {{0, 70, hz, hz, 1, 40, dullreed}}});
        }
        // A knock on wood, short enough to tell from any person's tone.
        all.push_back({"cues/sonar-edge-" + number + ".wav", 0.2, {{0, 18, hz, hz * 0.8, 1, 6, wood}}});
    }
}

std::vector<Effect> withsonar(std::vector<Effect> made) {
    addsonar(made);
    return made;
}

}  // namespace

double sonarpitch(int row) {
    // E, D, C, A and G, from E6 (1318.5 Hz) down, an octave lower every five rows.
    static const double scale[] = {1318.51, 1174.66, 1046.50, 880.00, 783.99};
    if (row < 0) row = 0;
    return scale[row % 5] / std::pow(2.0, row / 5);
}

const std::vector<Effect>& effects() {
    static const std::vector<Effect> all = withsonar({
        // Moving through a menu: a short, quiet tick that does not tire on every key.
        {"menu/arrows.wav", 0.18, {{0, 35, 1318.5, 1318.5, 1, 9, soft}}},
        // Enter: two notes rising a fifth.
        {"menu/enter.wav", 0.28, {{0, 110, 784.0, 784.0, 1, 55, bell}, {60, 130, 1174.7, 1174.7, 1, 65, bell}}},
        // Closing a story or summary box: two notes falling.
        {"menu/previous.wav", 0.28, {{0, 110, 1046.5, 1046.5, 1, 45, wood}, {70, 140, 698.5, 698.5, 1, 55, wood}}},
        // The voice: one sung note, gliding up.
        {"menu/SAPI.wav", 0.28, {{0, 240, 330.0, 440.0, 1, 160, reed}}},
        // The title-watching readers and the screen reader's own interface: two, three, four notes.
        {"menu/NVDA.wav", 0.28, {{0, 90, 523.3, 523.3, 1, 45, bell}, {100, 110, 659.3, 659.3, 1, 55, bell}}},
        {"menu/WE.wav", 0.28,
         {{0, 90, 523.3, 523.3, 1, 45, wood}, {100, 90, 659.3, 659.3, 1, 45, wood}, {200, 110, 784.0, 784.0, 1, 55, wood}}},
        {"menu/JAWS.wav", 0.28,
         {{0, 80, 523.3, 523.3, 1, 40, soft},
          {90, 80, 659.3, 659.3, 1, 40, soft},
          {180, 80, 784.0, 784.0, 1, 40, soft},
          {270, 120, 1046.5, 1046.5, 1, 60, soft}}},
        // The game was saved: a major chord that rings out, crowned by its octave.
        {"game/saved.wav", 0.3,
         {{0, 450, 523.3, 523.3, 1, 160, bell},
          {0, 450, 659.3, 659.3, 0.8, 160, bell},
          {0, 450, 784.0, 784.0, 0.8, 160, bell},
          {120, 330, 1046.5, 1046.5, 0.6, 130, bell}}},
        // The game-event cues, played beside the spoken report, each short and unlike the menus'.
        // An arrow against the board's edge: a dull low knock.
        {"cues/edge.wav", 0.22, {{0, 45, 196.0, 160.0, 1, 14, wood}}},
        // A hit: a quick falling thud.
        {"cues/hit.wav", 0.26, {{0, 70, 330.0, 180.0, 1, 25, reed}}},
        // A knock-out: a long fall to the floor, two notes down.
        {"cues/knockout.wav", 0.28, {{0, 120, 294.0, 220.0, 1, 60, reed}, {110, 200, 147.0, 98.0, 1, 90, reed}}},
        // A shot: a bright crack that dies at once.
        {"cues/shot.wav", 0.26, {{0, 40, 2093.0, 1400.0, 1, 8, reed}, {0, 60, 220.0, 110.0, 0.7, 18, wood}}},
        // A gun aimed: two high thin notes, a warning.
        {"cues/aim.wav", 0.2, {{0, 60, 1760.0, 1760.0, 1, 30, soft}, {80, 60, 1760.0, 1760.0, 1, 30, soft}}},
        // An arrival: three notes rising.
        {"cues/arrival.wav", 0.24,
         {{0, 70, 392.0, 392.0, 1, 35, bell}, {70, 70, 523.3, 523.3, 1, 35, bell}, {140, 100, 659.3, 659.3, 1, 50, bell}}},
        // The end of the turn's report: a soft low bell.
        {"cues/report.wav", 0.2, {{0, 260, 440.0, 440.0, 1, 110, bell}}},
    });
    return all;
}
