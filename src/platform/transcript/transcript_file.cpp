// The transcript file and the form of its lines.
#include "platform/transcript/transcript_file.h"

#include <algorithm>
#include <cstring>

#include "state/utf8path.h"

namespace {

// The plain runs between the characters escaped go across whole, each found with memchr: a turn's
// report is long, and holds few of them.
void appendescaped(std::string& out, const std::string& text) {
    const char* from = text.data();
    const char* const end = from + text.size();
    auto next = [end](char c, const char* at) {
        const void* found = std::memchr(at, c, static_cast<size_t>(end - at));
        return found == nullptr ? end : static_cast<const char*>(found);
    };
    const char *backslash = next('\\', from), *cr = next('\r', from), *lf = next('\n', from);
    for (;;) {
        const char* at = std::min({backslash, cr, lf});
        out.append(from, at);
        if (at == end) return;
        if (at == backslash) {
            out += "\\\\";
            backslash = next('\\', at + 1);
        } else if (at == cr) {
            out += "\\r";
            cr = next('\r', at + 1);
        } else {
            out += "\\n";
            lf = next('\n', at + 1);
        }
        from = at + 1;
    }
}

}  // namespace

std::string escapeline(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    appendescaped(out, text);
    return out;
}

std::string transcriptline(const std::string& kind, const std::string& text) {
    // "exit" stands alone; every other event carries its text, an empty one included ("say: ").
    if (kind == "exit") return kind;
    std::string line;
    line.reserve(kind.size() + 2 + text.size());
    line.append(kind).append(": ");
    appendescaped(line, text);
    return line;
}

bool TranscriptFile::open(const std::string& path) {
    // Binary, so that the lines end as on Linux on every system.
    file.open(pathof(path), std::ios::trunc | std::ios::binary);
    return file.is_open();
}

void TranscriptFile::write(const std::string& kind, const std::string& text) {
    file << transcriptline(kind, text) << '\n' << std::flush;
}
