// The speech channel as the page's parts follow it.
#include <cmath>
#include <cstdlib>

#include "platform/web/page_bridge.h"

void PageState::readprogress(const std::string& content) {
    const std::string first = content.substr(0, content.find_first_of("\r\n"));
    char* end = nullptr;
    const double mode = std::strtod(first.c_str(), &end);
    if (end == first.c_str() || !std::isfinite(mode)) return;
    channel = static_cast<int>(std::floor(mode));
}
