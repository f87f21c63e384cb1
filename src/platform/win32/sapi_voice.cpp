// Speech channel 0 on SAPI 5, late bound from its ProgID and called through IDispatch.
// Of Voice it implements: open (creates the voice and finds "Speak" and "Rate"; a second call keeps
// it), speak (Speak with flags 3: asynchronous, purging what is still being said; the empty text
// only purges), setrate (the "Rate" property, the game's 1 to 10 given as they are on SAPI's own
// -10 to 10 scale). Not implemented: finding failures of earlier texts on their way to the engine
// (SAPI speaks on its own thread and reports nothing back to a caller that does not ask), so
// speak returns only the failure of the text at hand.
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_parts.h"
#include "platform/win32/com_dispatch.h"

namespace {

// SPF_ASYNC (1) + SPF_PURGEBEFORESPEAK (2).
constexpr long speakflags = 3;

class SapiVoice : public Voice {
public:
    explicit SapiVoice(std::wstring progid) : progid(std::move(progid)) {}

    bool open() override {
        if (voice.created()) return true;
        if (!apartment.enter()) return false;
        // A voice that does not answer to its two names cannot speak: it counts as no voice, so
        // that the game shows its texts in the title instead of failing every sentence.
        if (FAILED(voice.create(progid)) || FAILED(voice.lookup(L"Speak", speakid)) ||
            FAILED(voice.lookup(L"Rate", rateid))) {
            voice.release();
            return false;
        }
        return true;
    }

    std::vector<std::string> speak(const std::string& text) override {
        if (!voice.created()) return {"the voice was not created"};
        std::vector<VARIANT> arguments{textvariant(text), numbervariant(speakflags)};
        std::string failure;
        const HRESULT result = voice.call(speakid, arguments, failure);
        for (VARIANT& argument : arguments) VariantClear(&argument);
        if (FAILED(result)) return {"the voice did not speak: " + failure};
        return {};
    }

    bool setrate(int rate, std::string& error) override {
        if (!voice.created()) {
            error = "the voice was not created";
            return false;
        }
        std::string failure;
        if (FAILED(voice.put(rateid, numbervariant(rate), failure))) {
            error = "the voice did not take the rate: " + failure;
            return false;
        }
        return true;
    }

private:
    std::wstring progid;
    // Declared first, so that it ends after the voice is released.
    ComApartment apartment;
    Dispatch voice;
    DISPID speakid = DISPID_UNKNOWN;
    DISPID rateid = DISPID_UNKNOWN;
};

}  // namespace

std::unique_ptr<Voice> makesapivoice(const std::wstring& progid) { return std::make_unique<SapiVoice>(progid); }
