// The sound device on the system's DirectSound 8, loaded at run time from dsound.dll.
// Of SoundDevice it implements: open (the first sound device, priority cooperation with the main
// window; false only when no device can be created), load (a static secondary buffer a slot,
// 22050 Hz 16-bit stereo, with frequency, pan and volume control, made anew on every load and
// stopped), loaded, stop (also rewinds), setvolume and setpan (DirectSound's own hundredths of a
// decibel and pan units, set on the buffer), play (once or looping, from the start, returning at
// once; a buffer the system took away is restored and filled again), playafter (the wait as silence
// before the samples, in a buffer made for that play). Not implemented: sound files other than 8- or
// 16-bit PCM (the game's are 16-bit).
#define DIRECTSOUND_VERSION 0x0800
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win32/win32_parts.h"
#include "platform/win32/com_dispatch.h"
#include "platform/win32/wave_file.h"

namespace {

constexpr int slots = devicesoundslots;
// DSBCAPS_STATIC (2) + DSBCAPS_CTRLFREQUENCY (32) + DSBCAPS_CTRLPAN (64) + DSBCAPS_CTRLVOLUME (128).
constexpr DWORD bufferflags = 226;

using Create8 = HRESULT(WINAPI*)(LPCGUID, LPDIRECTSOUND8*, LPUNKNOWN);

WAVEFORMATEX soundformat() {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 2;
    format.nSamplesPerSec = soundrate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 4;
    format.nAvgBytesPerSec = soundrate * 4;
    format.cbSize = 0;
    return format;
}

class DirectSoundDevice : public SoundDevice {
public:
    explicit DirectSoundDevice(std::function<void*()> owner) : owner(std::move(owner)) {}
    ~DirectSoundDevice() override { close(); }

    bool open() override {
        if (device) return true;
        library = LoadLibraryW(L"dsound.dll");
        const auto create =
            library ? reinterpret_cast<Create8>(reinterpret_cast<void*>(GetProcAddress(library, "DirectSoundCreate8")))
                    : nullptr;
        // The default device is the first of the system's list.
        if (!create || FAILED(create(nullptr, &device, nullptr)) || !device) {
            device = nullptr;
            close();
            return false;
        }
        HWND window = owner ? static_cast<HWND>(owner()) : nullptr;
        if (!window) window = GetDesktopWindow();
        // Without priority the device still plays, in the system's format: not worth giving up for.
        device->SetCooperativeLevel(window, DSSCL_PRIORITY);
        return true;
    }

    // A file is read and decoded once a run, so that a key's sound does not wait for the disk; the
    // buffer is made anew every time, as the game asks.
    bool load(int slot, const std::string& path, std::string& error) override {
        if (!valid(slot, error)) return false;
        auto found = cache.find(path);
        if (found == cache.end()) {
            std::vector<std::int16_t> samples;
            if (!readwave(path, samples, error)) return false;
            found = cache.emplace(path, std::make_shared<const std::vector<std::int16_t>>(std::move(samples))).first;
        }
        IDirectSoundBuffer* buffer = nullptr;
        if (!makebuffer(*found->second, buffer, error)) return false;
        Slot& s = table[slot];
        release(s);
        s.buffer = buffer;
        s.samples = found->second;
        s.sound = found->second;
        return true;
    }

    bool loaded(int slot) const override { return slot >= 0 && slot < slots && table[slot].buffer; }

    void stop(int slot) override {
        if (!loaded(slot)) return;
        table[slot].buffer->Stop();
        table[slot].buffer->SetCurrentPosition(0);
    }

    bool setvolume(int slot, int volume, std::string& error) override {
        if (!validbuffer(slot, error)) return false;
        const HRESULT result = table[slot].buffer->SetVolume(volume);
        if (FAILED(result)) error = describefailure(result);
        return SUCCEEDED(result);
    }

    bool setpan(int slot, int pan, std::string& error) override {
        if (!validbuffer(slot, error)) return false;
        const HRESULT result = table[slot].buffer->SetPan(pan);
        if (FAILED(result)) error = describefailure(result);
        return SUCCEEDED(result);
    }

    void play(int slot, bool loop) override {
        if (!loaded(slot)) return;
        // A buffer that was made with a wait before it gets the plain sound back first.
        if (table[slot].samples != table[slot].sound && !rebuffer(slot, table[slot].sound)) return;
        IDirectSoundBuffer* buffer = table[slot].buffer;
        buffer->SetCurrentPosition(0);
        const DWORD flags = loop ? DSBPLAY_LOOPING : 0;
        if (buffer->Play(0, 0, flags) == DSERR_BUFFERLOST && SUCCEEDED(buffer->Restore()) &&
            fill(buffer, *table[slot].samples))
            buffer->Play(0, 0, flags);
    }

    // DirectSound starts a buffer at once: the wait is silence written before the samples.
    void playafter(int slot, int delayms) override {
        if (!loaded(slot)) return;
        const size_t wait = static_cast<size_t>(std::clamp(delayms, 0, 10000)) * soundrate / 1000 * 2;
        auto waited = std::make_shared<std::vector<std::int16_t>>(wait, std::int16_t{0});
        waited->insert(waited->end(), table[slot].sound->begin(), table[slot].sound->end());
        if (!rebuffer(slot, std::move(waited))) return;
        IDirectSoundBuffer* buffer = table[slot].buffer;
        if (buffer->Play(0, 0, 0) == DSERR_BUFFERLOST && SUCCEEDED(buffer->Restore()) &&
            fill(buffer, *table[slot].samples))
            buffer->Play(0, 0, 0);
    }

private:
    struct Slot {
        IDirectSoundBuffer* buffer = nullptr;
        std::shared_ptr<const std::vector<std::int16_t>> samples;  // to fill a restored buffer
        std::shared_ptr<const std::vector<std::int16_t>> sound;    // the file's, without a wait
    };
    std::function<void*()> owner;
    HMODULE library = nullptr;
    IDirectSound8* device = nullptr;
    std::array<Slot, slots> table{};
    std::unordered_map<std::string, std::shared_ptr<const std::vector<std::int16_t>>> cache;

    bool valid(int slot, std::string& error) const {
        if (!device) error = "the sound device is not open";
        else if (slot < 0 || slot >= slots) error = "there is no sound slot " + std::to_string(slot);
        else return true;
        return false;
    }

    bool validbuffer(int slot, std::string& error) const {
        if (!valid(slot, error)) return false;
        if (table[slot].buffer) return true;
        error = "sound slot " + std::to_string(slot) + " holds no sound";
        return false;
    }

    bool makebuffer(const std::vector<std::int16_t>& samples, IDirectSoundBuffer*& buffer, std::string& error) {
        WAVEFORMATEX format = soundformat();
        DSBUFFERDESC description{};
        description.dwSize = sizeof description;
        description.dwFlags = bufferflags;
        // An empty sound still gets the smallest buffer there is, of silence.
        description.dwBufferBytes = std::max<DWORD>(DSBSIZE_MIN, static_cast<DWORD>(samples.size() * 2));
        description.lpwfxFormat = &format;
        HRESULT result = device->CreateSoundBuffer(&description, &buffer, nullptr);
        if (FAILED(result) || !buffer) {
            buffer = nullptr;
            error = describefailure(result);
            return false;
        }
        if (!fill(buffer, samples)) {
            buffer->Release();
            buffer = nullptr;
            error = "the sound could not be written into its buffer";
            return false;
        }
        return true;
    }

    static bool fill(IDirectSoundBuffer* buffer, const std::vector<std::int16_t>& samples) {
        void* first = nullptr;
        void* second = nullptr;
        DWORD firstlength = 0, secondlength = 0;
        if (FAILED(buffer->Lock(0, 0, &first, &firstlength, &second, &secondlength, DSBLOCK_ENTIREBUFFER)))
            return false;
        const size_t bytes = samples.size() * 2;
        std::memset(first, 0, firstlength);
        std::memcpy(first, samples.data(), std::min<size_t>(bytes, firstlength));
        if (second) std::memset(second, 0, secondlength);
        return SUCCEEDED(buffer->Unlock(first, firstlength, second, secondlength));
    }

    // The slot's buffer made anew for these samples, with the old one's volume and pan.
    bool rebuffer(int slot, std::shared_ptr<const std::vector<std::int16_t>> samples) {
        Slot& s = table[slot];
        LONG volume = 0, pan = 0;
        s.buffer->GetVolume(&volume);
        s.buffer->GetPan(&pan);
        IDirectSoundBuffer* buffer = nullptr;
        std::string error;
        if (!makebuffer(*samples, buffer, error)) return false;
        buffer->SetVolume(volume);
        buffer->SetPan(pan);
        s.buffer->Stop();
        s.buffer->Release();
        s.buffer = buffer;
        s.samples = std::move(samples);
        return true;
    }

    static void release(Slot& s) {
        if (s.buffer) {
            s.buffer->Stop();
            s.buffer->Release();
        }
        s.buffer = nullptr;
        s.samples.reset();
        s.sound.reset();
    }

    void close() {
        for (Slot& s : table) release(s);
        cache.clear();
        if (device) device->Release();
        device = nullptr;
        if (library) FreeLibrary(library);
        library = nullptr;
    }
};

}  // namespace

std::unique_ptr<SoundDevice> makedirectsound(std::function<void*()> owner) {
    return std::make_unique<DirectSoundDevice>(std::move(owner));
}
