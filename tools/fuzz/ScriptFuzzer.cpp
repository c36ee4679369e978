// libFuzzer harness for the headless runner's script reader: an input is a script's text. Parsing
// must not crash or hang; a refused script's error must name the file and a line, and every message
// word is shown safely (no control bytes, bounded length).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/headless/Script.h"

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const headless::ScriptParse parsed = headless::ParseScript(text, "fuzz.txt");
    if (parsed.error.empty()) {
        for (const headless::ScriptCommand& c : parsed.commands) {
            Check(c.line >= 1);
            Check(c.seconds >= 0.0f && static_cast<double>(c.seconds) <= headless::kMaxRunSeconds);
        }
        return 0;
    }
    Check(parsed.error.rfind("fuzz.txt:", 0) == 0);
    Check(parsed.error.size() < 1024);  // words are cut to 80 bytes, whatever the input
    for (const char ch : parsed.error) {
        Check((static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) || ch == '\n');
    }
    return 0;
}
