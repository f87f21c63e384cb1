// Playing on Windows: the game in its Win32 window with the SAPI voice, the JAWS link, the
// DirectSound device owned by that window and saves that reach the disk.
#include <fstream>
#include <iostream>

#include "app/play.h"
#include "contract/system.h"
#include "frontend/driver.h"
#include "platform/absent/absent_parts.h"
#include "platform/memory/recorder.h"
#include "platform/win32/win32_outside.h"
#include "platform/win32/win32_window.h"
#include "state/utf8path.h"

int play(const CommandLine& line, const std::string& apppath, const std::string& datapath, unsigned long long seed,
         bool alreadyrunning) {
    Win32Window window;
    std::string error;
    if (!window.open(error)) {
        std::cerr << "vantrel: no window: " << error << "\n";
        return 1;
    }
    std::unique_ptr<Voice> voice = line.novoice ? std::make_unique<AbsentVoice>() : makesapivoice();
    std::unique_ptr<ScreenReader> screenreader =
        line.noscreenreader ? std::make_unique<AbsentScreenReader>() : makejawslink();
    std::unique_ptr<SoundDevice> sound = makedirectsound([&window] { return window.handle(); });
    std::unique_ptr<Storage> storage = makedurablestorage();

    std::ofstream transcript;
    Recorder recorder;
    if (!line.transcript.empty()) {
        transcript.open(pathof(line.transcript), std::ios::trunc | std::ios::binary);  // lines end as on Linux
        if (!transcript) std::cerr << "vantrel: cannot write the transcript " << line.transcript << "\n";
        recorder.limit = 2;  // the file keeps every line
        recorder.echo = [&transcript](const std::string& text) { transcript << text << '\n' << std::flush; };
    }
    Driver driver(Platform{&window, voice.get(), screenreader.get(), sound.get(),
                           line.transcript.empty() ? nullptr : &recorder, storage.get()},
                  DriverOptions{apppath, datapath, seed, alreadyrunning});
    return playinwindow(window, driver);
}

int keytest() {
    std::cerr << "vantrel: this build has no key test\n";
    return 2;
}
