// How the reports that tell of one person (H, F) name its statuses: ", is pinned, is dazed".
#pragma once

#include <string>

#include "rules/tags.h"

inline std::string statusphrases(const std::string& status) {
    std::string text;
    if (tags::has(status, "[Pinned]")) text += ", is pinned";
    if (tags::has(status, "[Dazed]")) text += ", is dazed";
    if (tags::has(status, "[Netted]")) text += ", is netted";
    return text;
}
