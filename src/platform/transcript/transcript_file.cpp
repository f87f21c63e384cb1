// The transcript file and the form of its lines.
#include "platform/transcript/transcript_file.h"

#include "state/utf8path.h"

std::string escapeline(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

std::string transcriptline(const std::string& kind, const std::string& text) {
    // "exit" stands alone; every other event carries its text, an empty one included ("say: ").
    return kind == "exit" ? kind : kind + ": " + escapeline(text);
}

bool TranscriptFile::open(const std::string& path) {
    // Binary, so that the lines end as on Linux on every system.
    file.open(pathof(path), std::ios::trunc | std::ios::binary);
    return file.is_open();
}

void TranscriptFile::write(const std::string& kind, const std::string& text) {
    file << transcriptline(kind, text) << '\n' << std::flush;
}
