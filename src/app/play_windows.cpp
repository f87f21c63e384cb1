// Playing on Windows: the game in its Win32 window with the SAPI voice, the JAWS link, the
// DirectSound device owned by that window and saves that reach the disk.
#include <fstream>
#include <iostream>

#include "app/play.h"
#include "frontend/driver.h"
#include "platform/absent/absent_parts.h"
#include "platform/memory/recorder.h"
#include "platform/win32/win32_outside.h"
#include "platform/win32/win32_window.h"
#include "state/utf8path.h"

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
    std::unique_ptr<SoundDevice> sound = makedirectsound([&window] { return window.handle(); });

    std::ofstream transcript;
    Recorder recorder;
    if (!options.transcript.empty()) {
        transcript.open(pathof(options.transcript), std::ios::trunc | std::ios::binary);  // lines end as on Linux
        if (!transcript) std::cerr << "vantrel: cannot write the transcript " << options.transcript << "\n";
        recorder.limit = 2;  // the file keeps every line
        recorder.echo = [&transcript](const std::string& text) { transcript << text << '\n' << std::flush; };
    }
    Driver driver(Platform{&window, voice.get(), screenreader.get(), sound.get(),
                           options.transcript.empty() ? nullptr : &recorder, options.storage},
                  options);
    return playinwindow(window, driver);
}

int keytest() {
    std::cerr << "vantrel: this build has no key test\n";
    return 2;
}
