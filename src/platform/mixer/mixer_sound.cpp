// The sound device on SDL's own audio: one channel a slot, mixed here in slot order, the game's
// decibels and pan as linear gains.
// Of SoundDevice it implements all of it: open, load, loaded, stop, volume, pan, play and a play after a
// wait (silence put before the samples), on 90 slots (the rotation's 50, the cues' and the sonar's).
#include <SDL.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/linux_parts.h"
#include "platform/mixer/mixer_sound.h"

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

std::atomic<MixWatch> watching{nullptr};

// A file's sound in the device's own format (22050 Hz, 16 bits, 2 channels).
struct Sound {
    Uint8* bytes = nullptr;
    Uint32 length = 0;
};

class MixerSound;
std::atomic<MixerSound*> opendevice{nullptr};

class MixerSound : public SoundDevice {
public:
    ~MixerSound() override { close(); }

    bool open() override {
        if (opened) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // The exact format is asked for, so that loaded sounds are samples we can scale and add;
        // SDL converts to whatever the hardware wants. SDL's mixing thread is made here and takes
        // this thread's scheduling, lent to it for the opening.
        SDL_AudioSpec wanted{};
        wanted.freq = rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = bufferframes;
        wanted.callback = [](void* self, Uint8* stream, int length) { static_cast<MixerSound*>(self)->mix(stream, length); };
        wanted.userdata = this;
        const bool lent = lendrealtime();
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (lent) pthread_setschedparam(pthread_self(), ownpolicy, &ownparameters);
        if (device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        opened = true;
        opendevice.store(this);
        SDL_PauseAudioDevice(device, 0);
        return true;
    }

    // Each file is read and decoded once a run: a key's sound must not wait for the disk. A file
    // that failed is not remembered, so the next load tries the disk again.
    bool load(int slot, const std::string& path, std::string& error) override {
        if (!valid(slot, error)) return false;
        auto found = cache.find(path);
        if (found == cache.end()) {
            Sound sound;
            if (!read(path, sound)) {
                error = SDL_GetError();
                return false;
            }
            found = cache.emplace(path, sound).first;
        }
        // The new sound is stopped, at full volume, centred.
        release(slot);
        channels[slot].sound = &found->second;
        return true;
    }

    bool loaded(int slot) const override { return slot >= 0 && slot < slots && channels[slot].sound; }

    void stop(int slot) override {
        if (opened && slot >= 0 && slot < slots) halt(slot);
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

    bool anyplaying() {
        SDL_LockAudioDevice(device);
        const bool any = std::any_of(channels.begin(), channels.end(), [](const Channel& c) { return c.playing; });
        SDL_UnlockAudioDevice(device);
        return any;
    }

private:
    // Volume and pan are applied to a copy of the samples as the sound starts.
    void start(int slot, bool loop, size_t waitframes) {
        if (!opened || !loaded(slot)) return;
        Channel& c = channels[slot];
        halt(slot);
        const int pan = std::clamp(c.pan, -10000, 10000);
        const int volume = std::clamp(c.volume, -10000, 0);
        // A pan attenuates the far side by its amount, as a volume does both sides.
        const float left = gain(volume - std::max(pan, 0)), right = gain(volume + std::min(pan, 0));
        const Uint8* playing = c.sound->bytes;
        Uint32 length = c.sound->length;
        if (left != 1 || right != 1 || waitframes > 0) {
            // The slot is halted, so the mixing thread no longer reads the samples being
            // rewritten; the vector keeps its room from one play to the next.
            const auto* from = reinterpret_cast<const std::int16_t*>(c.sound->bytes);
            const size_t count = length / sizeof(std::int16_t);
            const size_t wait = waitframes * 2;
            c.samples.resize(wait + count);
            std::fill_n(c.samples.begin(), wait, std::int16_t{0});
            std::int16_t* to = c.samples.data() + wait;
            for (size_t i = 0; i + 1 < count; i += 2) {
                to[i] = scaled(from[i], left);
                to[i + 1] = scaled(from[i + 1], right);
            }
            if (count % 2) to[count - 1] = from[count - 1];
            playing = reinterpret_cast<const Uint8*>(c.samples.data());
            length = static_cast<Uint32>(c.samples.size() * sizeof(std::int16_t));
        }
        SDL_LockAudioDevice(device);
        c.playing = playing;
        c.length = length;
        c.position = 0;
        c.loop = loop;
        SDL_UnlockAudioDevice(device);
    }

    struct Channel {
        const Sound* sound = nullptr;  // the file's sound, shared through the cache
        std::vector<std::int16_t> samples;  // the scaled samples last played
        int volume = 0;  // hundredths of a decibel, 0 full
        int pan = 0;     // -10000 left to 10000 right
        // What the mixing thread plays, changed only with the device locked: nullptr when silent.
        const Uint8* playing = nullptr;
        Uint32 length = 0, position = 0;
        bool loop = false;
    };
    bool opened = false;
    SDL_AudioDeviceID device = 0;
    int ownpolicy = SCHED_OTHER;
    sched_param ownparameters{};
    std::array<Channel, slots> channels{};
    // Every file loaded this run by its path, freed only as the device closes.
    std::unordered_map<std::string, Sound> cache;

    // On the mixing thread: every playing slot added in slot order onto silence, each sample
    // clipped at full scale as it is added, a looping sound starting again within the buffer.
    void mix(Uint8* stream, int length) {
        SDL_memset(stream, 0, static_cast<size_t>(length));
        const Uint32 room = static_cast<Uint32>(length);
        for (Channel& c : channels) {
            for (Uint32 at = 0; c.playing && at < room;) {
                const Uint32 part = std::min(c.length - c.position, room - at);
                SDL_MixAudioFormat(stream + at, c.playing + c.position, AUDIO_S16SYS, part, SDL_MIX_MAXVOLUME);
                at += part;
                c.position += part;
                if (c.position < c.length) continue;
                c.position = 0;
                // A looping sound with no samples would never fill the buffer.
                if (!c.loop || c.length == 0) c.playing = nullptr;
            }
        }
        if (const MixWatch watch = watching.load())
            watch(reinterpret_cast<const std::int16_t*>(stream), length / static_cast<int>(sizeof(std::int16_t)));
    }

    void halt(int slot) {
        SDL_LockAudioDevice(device);
        channels[slot].playing = nullptr;
        SDL_UnlockAudioDevice(device);
    }

    // A wave file in the device's format, converted by SDL where it is another; false, with SDL's
    // error, when it cannot be read.
    static bool read(const std::string& path, Sound& sound) {
        SDL_AudioSpec spec{};
        Uint8* bytes = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(path.c_str(), &spec, &bytes, &length)) return false;
        if (spec.format == AUDIO_S16SYS && spec.channels == 2 && spec.freq == rate) {
            sound = Sound{bytes, length};
            return true;
        }
        SDL_AudioCVT convert{};
        if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, rate) < 0) {
            SDL_FreeWAV(bytes);
            return false;
        }
        // Whole frames only, in a buffer with the room the conversion asks for.
        const Uint32 frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
        convert.len = static_cast<int>(frame ? length - length % frame : length);
        convert.buf = static_cast<Uint8*>(SDL_calloc(1, static_cast<size_t>(convert.len) * static_cast<size_t>(convert.len_mult)));
        if (!convert.buf) {
            SDL_FreeWAV(bytes);
            SDL_OutOfMemory();
            return false;
        }
        SDL_memcpy(convert.buf, bytes, static_cast<size_t>(convert.len));
        SDL_FreeWAV(bytes);
        if (SDL_ConvertAudio(&convert) < 0) {
            SDL_free(convert.buf);
            return false;
        }
        sound = Sound{convert.buf, static_cast<Uint32>(convert.len_cvt)};
        return true;
    }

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
        halt(slot);
        Channel& c = channels[slot];
        c.sound = nullptr;
        c.volume = 0;
        c.pan = 0;
    }

    void close() {
        if (!opened) return;
        opendevice.store(nullptr);
        // The mixing thread ends with the device, before the sounds it read are freed.
        SDL_CloseAudioDevice(device);
        device = 0;
        for (Channel& c : channels) c = Channel{};
        for (auto& [path, sound] : cache) SDL_free(sound.bytes);
        cache.clear();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        opened = false;
    }
};

}  // namespace

std::unique_ptr<SoundDevice> makemixersound() { return std::make_unique<MixerSound>(); }

void watchmixing(MixWatch watch) { watching.store(watch); }

bool mixerplaying() {
    MixerSound* device = opendevice.load();
    return device && device->anyplaying();
}
