// Several names in one sentence: "A, B and C were knocked to the ground".
#include "state/game_state.h"

std::string Game::namemarker(int k) { return "[" + std::to_string(k) + "]"; }

std::string Game::joinnames(std::string message, int n, const std::string& singular, const std::string& plural) {
    for (int k = 1; k <= n; k++) {
        const std::string marker = namemarker(k);
        const std::string replacement = k == n ? (n == 1 ? singular : plural) : k == n - 1 ? " and " : ", ";
        for (size_t at = message.find(marker); at != std::string::npos; at = message.find(marker, at + replacement.size())) {
            message.replace(at, marker.size(), replacement);
        }
    }
    return message;
}
