// Playing on Windows: the game in its Win32 window with the SAPI voice, the JAWS link, the
// DirectSound device owned by that window and saves that reach the disk.
#include <iostream>

#include "app/backends_windows.h"
#include "app/play.h"
#include "frontend/driver.h"
#include "contract/absent_parts.h"
#include "platform/transcript/transcript_file.h"
#include "platform/win32/win32_window.h"

// The window, the voice and the sound device are made where they are used, on the window's thread.
void prepareplay(const CommandLine&) {}

int play(const CommandLine&, const RunOptions& options) {
    Win32Window window;
    std::string error;
    if (!window.open(error)) {
        std::cerr << "vantrel: no window: " << error << "\n";
        return 1;
    }
    std::unique_ptr<Voice> voice = options.novoice ? std::make_unique<AbsentVoice>() : makesapivoice();
    std::unique_ptr<ScreenReader> screenreader =
        options.noscreenreader ? std::make_unique<AbsentScreenReader>() : makejawslink();
    std::unique_ptr<SoundDevice> sound = makedirectsound([&window]() -> void* { return window.handle(); });

    TranscriptFile transcript;
    if (!options.transcript.empty() && !transcript.open(options.transcript))
        std::cerr << "vantrel: cannot write the transcript " << options.transcript << "\n";
    Driver driver(Platform{&window, voice.get(), screenreader.get(), sound.get(),
                           options.transcript.empty() ? nullptr : &transcript, options.storage},
                  options);
    return playinwindow(window, driver);
}

int keytest() {
    std::cerr << "vantrel: this build has no key test\n";
    return 2;
}
