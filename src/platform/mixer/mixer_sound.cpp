// The sound device on SDL2_mixer: one mixer channel a slot, the game's decibels and pan as linear gains.
// Of SoundDevice it implements all of it: open, load, loaded, stop, volume, pan, play and a play after a
// wait (silence put before the samples), on 90 slots (the rotation's 50, the cues' and the sonar's).
#include <SDL.h>
#include <SDL_mixer.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/linux_parts.h"

namespace {

constexpr int slots = devicesoundslots;
constexpr int rate = 22050;
// 256 frames at 22050 Hz is 12 ms: a key's sound starts about at once.
constexpr int bufferframes = 256;

// Hundredths of a decibel below full volume as a factor.
float gain(int hundredths) { return static_cast<float>(std::pow(10.0, hundredths / 2000.0)); }

// A sample times a gain, rounded half away from zero: the same sample as std::lround gives (a
// float product plus a half, in double, cannot land on the wrong side of a whole number), at a
// fraction of the cost of the library call.
std::int16_t scaled(std::int16_t sample, float by) {
    const double x = static_cast<double>(sample * by);
    return static_cast<std::int16_t>(static_cast<int>(x + (x < 0 ? -0.5 : 0.5)));
}

class MixerSound : public SoundDevice {
public:
    ~MixerSound() override { close(); }

    bool open() override {
        if (opened) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // The exact format is asked for, so that loaded sounds are samples we can scale; SDL
        // converts to whatever the hardware wants. SDL's mixing thread is made here and takes
        // this thread's scheduling, lent to it for the opening.
        const bool lent = lendrealtime();
        const int failed = Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, bufferframes, nullptr, 0);
        if (lent) pthread_setschedparam(pthread_self(), ownpolicy, &ownparameters);
        if (failed != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        opened = true;
        Mix_AllocateChannels(slots);
        return true;
    }

    // Each file is read and decoded once a run: a key's sound must not wait for the disk. A file
    // that failed is not remembered, so the next load tries the disk again.
    bool load(int slot, const std::string& path, std::string& error) override {
        if (!valid(slot, error)) return false;
        Mix_Chunk*& chunk = cache[path];
        if (!chunk) chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            error = Mix_GetError();
            cache.erase(path);
            return false;
        }
        // The new sound is stopped, at full volume, centred.
        release(slot);
        channels[slot].chunk = chunk;
        return true;
    }

    bool loaded(int slot) const override { return slot >= 0 && slot < slots && channels[slot].chunk; }

    void stop(int slot) override {
        if (opened && slot >= 0 && slot < slots) Mix_HaltChannel(slot);
    }

    bool setvolume(int slot, int volume, std::string& error) override {
        if (!valid(slot, error)) return false;
        channels[slot].volume = volume;
        return true;
    }

    bool setpan(int slot, int pan, std::string& error) override {
        if (!valid(slot, error)) return false;
        channels[slot].pan = pan;
        return true;
    }

    void play(int slot, bool loop) override { start(slot, loop, 0); }

    // The wait is silence before the samples in the slot's copy: it keeps time with the mixing
    // itself, with no clock or thread of ours.
    void playafter(int slot, int delayms) override {
        start(slot, false, static_cast<size_t>(std::clamp(delayms, 0, 10000)) * rate / 1000);
    }

private:
    // Volume and pan are applied to a copy of the samples as the sound starts: a mixer effect
    // would be dropped by SDL_mixer whenever a channel stops.
    void start(int slot, bool loop, size_t waitframes) {
        if (!opened || !loaded(slot)) return;
        Channel& c = channels[slot];
        Mix_HaltChannel(slot);
        const int pan = std::clamp(c.pan, -10000, 10000);
        const int volume = std::clamp(c.volume, -10000, 0);
        // A pan attenuates the far side by its amount, as a volume does both sides.
        const float left = gain(volume - std::max(pan, 0)), right = gain(volume + std::min(pan, 0));
        Mix_Chunk* playing = c.chunk;
        if (left != 1 || right != 1 || waitframes > 0) {
            // The slot is halted, so the mixer no longer reads the samples being rewritten; the
            // vector keeps its room from one play to the next.
            const auto* from = reinterpret_cast<const std::int16_t*>(c.chunk->abuf);
            const size_t count = c.chunk->alen / sizeof(std::int16_t);
            const size_t wait = waitframes * 2;
            c.samples.resize(wait + count);
            std::fill_n(c.samples.begin(), wait, std::int16_t{0});
            std::int16_t* to = c.samples.data() + wait;
            for (size_t i = 0; i + 1 < count; i += 2) {
                to[i] = scaled(from[i], left);
                to[i + 1] = scaled(from[i + 1], right);
            }
            if (count % 2) to[count - 1] = from[count - 1];
            c.copy.abuf = reinterpret_cast<Uint8*>(c.samples.data());
            c.copy.alen = static_cast<Uint32>(c.samples.size() * sizeof(std::int16_t));
            playing = &c.copy;
        }
        Mix_PlayChannel(slot, playing, loop ? -1 : 0);
    }

    struct Channel {
        Mix_Chunk* chunk = nullptr;  // the file's sound, shared through the cache
        // The scaled samples last played, in a chunk of our own that SDL_mixer never frees.
        Mix_Chunk copy{0, nullptr, 0, MIX_MAX_VOLUME};
        std::vector<std::int16_t> samples;
        int volume = 0;  // hundredths of a decibel, 0 full
        int pan = 0;     // -10000 left to 10000 right
    };
    bool opened = false;
    int ownpolicy = SCHED_OTHER;
    sched_param ownparameters{};
    std::array<Channel, slots> channels{};
    // Every file loaded this run by its path, freed only as the device closes.
    std::unordered_map<std::string, Mix_Chunk*> cache;

    // A mixing step woken late on a busy machine holds a new sound back past one buffer, even at
    // SDL's highest ordinary priority: round-robin real-time scheduling, where the system grants
    // it, wakes the step on time. Its work is short and bounded, so it takes little from the rest.
    // False, and nothing changed, where it is refused.
    bool lendrealtime() {
        if (pthread_getschedparam(pthread_self(), &ownpolicy, &ownparameters) != 0) return false;
        sched_param realtime{};
        realtime.sched_priority = sched_get_priority_min(SCHED_RR);
        return pthread_setschedparam(pthread_self(), SCHED_RR, &realtime) == 0;
    }

    bool valid(int slot, std::string& error) const {
        if (!opened) error = "the sound device is not open";
        else if (slot < 0 || slot >= slots) error = "there is no sound slot " + std::to_string(slot);
        else return true;
        return false;
    }

    // Stops the slot and forgets its sound and settings; the samples' room is kept.
    void release(int slot) {
        Channel& c = channels[slot];
        Mix_HaltChannel(slot);
        c.chunk = nullptr;
        c.volume = 0;
        c.pan = 0;
    }

    void close() {
        if (!opened) return;
        for (int slot = 0; slot < slots; slot++) release(slot);
        for (auto& [path, chunk] : cache) Mix_FreeChunk(chunk);
        cache.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        opened = false;
    }
};

}  // namespace

std::unique_ptr<SoundDevice> makemixersound() { return std::make_unique<MixerSound>(); }
