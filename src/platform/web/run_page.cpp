// Running the game in the page: the parts made, the start-up, then one event at a time.
#include <fstream>
#include <iterator>

#include "frontend/driver.h"
#include "platform/web/web_devices.h"
#include "platform/web/web_parts.h"
#include "platform/web/web_window.h"

int runpage(const RunOptions& given) {
    PageState state;
    {
        // The channel the game starts on, as it will read it.
        std::ifstream progress(given.datapath + "/progress.ini", std::ios::binary);
        state.readprogress(std::string((std::istreambuf_iterator<char>(progress)), std::istreambuf_iterator<char>()));
    }
    WebWindow window(state);
    WebVoice voice(state);
    WebScreenReader screenreader;
    WebSound sound;
    WebStorage storage(state);
    RunOptions options = given;
    options.storage = &storage;
    Driver driver(Platform{&window, &voice, &screenreader, &sound, nullptr, &storage}, options);
    driver.start();
    if (!driver.ended()) {
        window.show();
        driver.activate();
    }
    while (!driver.ended() && window.step()) {
    }
    return 0;
}
