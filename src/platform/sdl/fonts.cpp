// Fonts by the names the game uses ("Arial", "MS Sans Serif"), found through fontconfig.
#include "platform/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/sdl/rendered_texts.h"

// Opens fonts on demand and keeps them in one map, keyed by name, clamped size and weight. A
// lookup that misses asks fontconfig for a file, opens it at 96 dots an inch and stores the
// outcome. Emptying the map drops the rendered texts before the fonts close, because those are
// kept by font address.
void Fonts::clear() {
    if (!open.empty()) forgetrenderedtexts();
    for (auto& [key, font] : open)
        if (font) TTF_CloseFont(font);
    open.clear();
}

std::string Fonts::findfile(const std::string& family, bool bold, bool& isbold) {
    isbold = false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return "";
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        int weight = 0;
        // fontconfig answers with the nearest font it has, so the weight of the match is read
        // back: a family without a bold file leaves isbold false, and get then asks SDL_ttf to
        // embolden it.
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch) isbold = weight >= FC_WEIGHT_BOLD;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

TTF_Font* Fonts::get(const std::string& name, int points, bool bold) {
    points = std::clamp(points, 1, 400);
    const auto key = std::make_tuple(name, points, bold);
    if (auto it = open.find(key); it != open.end()) return it->second;
    bool isbold = false;
    std::string file = findfile(name, bold, isbold);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFontDPI(file.c_str(), points, 96, 96);
    if (!font && name != "sans-serif") {
        // A name fontconfig cannot serve still gives text, in the default sans.
        file = findfile("sans-serif", bold, isbold);
        font = file.empty() ? nullptr : TTF_OpenFontDPI(file.c_str(), points, 96, 96);
    }
    if (font && bold && !isbold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A null is stored too, so a name that failed is not searched for again until clear.
    open[key] = font;
    return font;
}
