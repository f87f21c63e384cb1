// Several names in one sentence: "A, B and C were knocked to the ground".
#include "rules/names.h"

std::string namemarker(int k) { return "[" + std::to_string(k) + "]"; }

std::string joinnames(std::string message, int n, const std::string& singular, const std::string& plural) {
    // Every marker "[k]" with k from 1 to n, wherever it stands, becomes its joining text.
    std::string joined;
    joined.reserve(message.size() + 16);
    for (size_t i = 0; i < message.size();) {
        if (message[i] == '[') {
            const size_t close = message.find(']', i);
            int k = 0;
            bool digits = close != std::string::npos && close > i + 1 && close - i <= 4;
            for (size_t j = i + 1; digits && j < close; j++) {
                digits = message[j] >= '0' && message[j] <= '9';
                k = k * 10 + (message[j] - '0');
            }
            if (digits && k >= 1 && k <= n) {
                joined += k == n ? (n == 1 ? singular : plural) : k == n - 1 ? " and " : ", ";
                i = close + 1;
                continue;
            }
        }
        joined += message[i++];
    }
    return joined;
}
