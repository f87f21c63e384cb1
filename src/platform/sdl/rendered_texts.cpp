// Small texts once rendered, kept for the next time, the least recently used given up first.
#include "platform/sdl/rendered_texts.h"

#include <list>
#include <tuple>
#include <unordered_map>

namespace {

// A board label is a few kilobytes, a line of the log box or of the mirror up to about 200; larger
// renderings are made each time. The board and the lines in view stay well within the budget.
constexpr size_t largest = 256 * 1024;
constexpr size_t budget = 24 * 1024 * 1024;

struct Key {
    TTF_Font* font;
    int rgb;
    std::string str;
    bool operator==(const Key& other) const { return std::tie(font, rgb, str) == std::tie(other.font, other.rgb, other.str); }
};

struct KeyHash {
    size_t operator()(const Key& key) const {
        return std::hash<std::string>()(key.str) ^ (std::hash<const void*>()(key.font) * 31) ^ static_cast<size_t>(key.rgb);
    }
};

size_t bytes(const SDL_Surface* surface) { return static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h); }

class Cache {
public:
    ~Cache() { clear(); }

    SDL_Surface* get(TTF_Font* font, const std::string& str, int rgb) {
        Key key{font, rgb, str};
        if (auto hit = index.find(key); hit != index.end()) {
            order.splice(order.begin(), order, hit->second);
            return hit->second->second;
        }
        const SDL_Color color{static_cast<Uint8>((rgb >> 16) & 255), static_cast<Uint8>((rgb >> 8) & 255),
                              static_cast<Uint8>(rgb & 255), 255};
        SDL_Surface* made = TTF_RenderUTF8_Blended(font, str.c_str(), color);
        if (!made) return nullptr;
        if (bytes(made) > largest) {
            if (single) SDL_FreeSurface(single);
            single = made;
            return made;
        }
        while (!order.empty() && held + bytes(made) > budget) drop();
        order.emplace_front(key, made);
        index.emplace(std::move(key), order.begin());
        held += bytes(made);
        return made;
    }

    void clear() {
        while (!order.empty()) drop();
        if (single) SDL_FreeSurface(single);
        single = nullptr;
    }

private:
    using Entry = std::pair<Key, SDL_Surface*>;
    std::list<Entry> order;  // the most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
    size_t held = 0;
    SDL_Surface* single = nullptr;  // the last large rendering, until the next

    void drop() {
        Entry& last = order.back();
        held -= bytes(last.second);
        SDL_FreeSurface(last.second);
        index.erase(last.first);
        order.pop_back();
    }
};

Cache& cache() {
    static Cache kept;
    return kept;
}

}  // namespace

SDL_Surface* renderedtext(TTF_Font* font, const std::string& str, int rgb) {
    if (!font || str.empty()) return nullptr;
    return cache().get(font, str, rgb & 0xFFFFFF);
}

void forgetrenderedtexts() { cache().clear(); }
