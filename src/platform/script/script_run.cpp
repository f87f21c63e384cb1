// Running the program from a script on the in-memory platform, printing one event a line.
#include <deque>
#include <optional>

#include "frontend/driver.h"
#include "platform/memory/memory_platform.h"
#include "platform/script/script.h"

namespace {

// The script's lines in order, with one line put back when a dialog's answer was not a `type` line.
class ScriptSource {
public:
    explicit ScriptSource(std::istream& input) : input(input) {}
    int number = 0;

    std::optional<std::string> next() {
        if (putback) {
            auto line = std::move(putback);
            putback.reset();
            return line;
        }
        std::string line;
        if (!std::getline(input, line)) return std::nullopt;
        number++;
        return line;
    }
    void giveback(std::string line) { putback = std::move(line); }

private:
    std::istream& input;
    std::optional<std::string> putback;
};

}  // namespace

int runscript(std::istream& input, std::ostream& output, std::ostream& errors, const RunOptions& options) {
    LineTranscript transcript;
    transcript.echo = [&output](const std::string& line) { output << line << '\n'; };
    MemoryWindow window(transcript);
    // A voice or link left out stays empty: the core's own is never reached.
    MemoryVoice voice;
    MemoryScreenReader screenreader;
    MemorySound sound;
    ScriptSource source(input);

    // A dialog takes the next line as its answer; an arrow answers the direction dialog as in the
    // window; anything else cancels it and is then taken as the next command.
    window.answer = [&source](const std::string& prompt, const std::string&) -> std::string {
        for (;;) {
            auto line = source.next();
            if (!line) return "";
            ScriptLine parsed = parsescriptline(*line);
            if (parsed.kind == ScriptLine::skip) continue;
            if (parsed.kind == ScriptLine::type) return parsed.text;
            if (parsed.kind == ScriptLine::key && parsed.shift == 0) {
                const std::string arrow = WindowEvents::arrowanswer(prompt, parsed.keycode);
                if (!arrow.empty()) return arrow;
            }
            source.giveback(*line);
            return "";
        }
    };

    Driver driver(Platform{&window, options.novoice ? nullptr : &voice,
                           options.noscreenreader ? nullptr : &screenreader, &sound, &transcript, options.storage},
                  options);
    driver.start();
    output.flush();

    while (!window.ended && !driver.ended()) {
        auto line = source.next();
        if (!line) break;
        const ScriptLine parsed = parsescriptline(*line);
        switch (parsed.kind) {
            case ScriptLine::skip: break;
            case ScriptLine::key: driver.key(KeyEvent{parsed.keycode, parsed.shift}); break;
            case ScriptLine::click: driver.click(parsed.button); break;
            case ScriptLine::type:
                errors << "line " << source.number << ": no dialog is open: " << *line << '\n';
                break;
            case ScriptLine::unknown:
                errors << "line " << source.number << ": unknown line: " << *line << '\n';
                break;
        }
        output.flush();
    }
    output.flush();
    return 0;
}
