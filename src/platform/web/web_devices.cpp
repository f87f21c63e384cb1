// The page's voice, screen-reader link, sound device and storage, each reached through the page's
// script (page/page.js).
//
// Implements of the contract: Voice (voice.h) with the browser's speech synthesis, ScreenReader
// (voice.h) with the page's assertive live region, SoundDevice (sound_device.h) with Web Audio, and
// Storage (storage.h) with the browser's storage for the page, each file replaced whole.
#include "platform/web/web_devices.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>

EM_JS(int, pagevoiceworks, (), { return Vantrel.voiceworks() ? 1 : 0; });
EM_JS(int, pagespeak, (const char* text, int rate), { return Vantrel.speak(UTF8ToString(text), rate) ? 1 : 0; });
EM_JS(void, pageannounce, (const char* text), { Vantrel.announce(UTF8ToString(text)); });
EM_JS(int, pagesoundload, (int slot, const char* path, const char* bytes, int size),
      { return Vantrel.soundload(slot, UTF8ToString(path), HEAPU8.subarray(bytes, bytes + size)) ? 1 : 0; });
EM_JS(void, pagesoundstop, (int slot), { Vantrel.soundstop(slot); });
EM_JS(void, pagesoundvolume, (int slot, int volume), { Vantrel.soundvolume(slot, volume); });
EM_JS(void, pagesoundpan, (int slot, int pan), { Vantrel.soundpan(slot, pan); });
EM_JS(void, pagesoundplay, (int slot, int loop, int delayms), { Vantrel.soundplay(slot, loop, delayms); });
EM_JS(int, pagestore, (const char* name, const char* bytes, int size),
      { return Vantrel.store(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0; });

bool WebVoice::open() {
    state.voiceworks = pagevoiceworks() != 0;
    return state.voiceworks;
}

std::vector<std::string> WebVoice::speak(const std::string& text) {
    // On the screen reader's channels only the help reaches the voice: it goes where they read.
    if (state.channel != 0) {
        pageannounce(text.c_str());
        return {};
    }
    if (!pagespeak(text.c_str(), rate)) return {"the browser's speech synthesis refused the text"};
    return {};
}

bool WebVoice::setrate(int value, std::string&) {
    rate = value;
    return true;
}

bool WebScreenReader::say(const std::string& text, std::string&) {
    pageannounce(text.c_str());
    return true;
}

bool WebSound::load(int slot, const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file && !file.eof()) {
        error = "cannot read " + path;
        return false;
    }
    if (!pagesoundload(slot, path.c_str(), bytes.data(), static_cast<int>(bytes.size()))) {
        error = "not a wave file the page can play: " + path;
        return false;
    }
    loadedslots.insert(slot);
    return true;
}

void WebSound::stop(int slot) { pagesoundstop(slot); }

bool WebSound::setvolume(int slot, int volume, std::string&) {
    pagesoundvolume(slot, volume);
    return true;
}

bool WebSound::setpan(int slot, int pan, std::string&) {
    pagesoundpan(slot, pan);
    return true;
}

void WebSound::play(int slot, bool loop) { pagesoundplay(slot, loop ? 1 : 0, 0); }

// Web Audio starts a source at a time of its own clock, so the wait keeps time with the sound itself.
void WebSound::playafter(int slot, int delayms) { pagesoundplay(slot, 0, delayms > 0 ? delayms : 0); }

bool WebStorage::replacefile(const std::string& path, const std::string& content) {
    const std::string name = std::filesystem::path(path).filename().string();
    // The browser's storage first: when it refuses, the old file stays as it was everywhere.
    if (!pagestore(name.c_str(), content.data(), static_cast<int>(content.size()))) return false;
    {
        std::ofstream file(path + ".new", std::ios::binary | std::ios::trunc);
        file << content;
        if (!file.flush()) return false;
    }
    std::error_code failed;
    std::filesystem::rename(path + ".new", path, failed);
    if (failed) return false;
    if (name == "progress.ini") state.readprogress(content);
    return true;
}
