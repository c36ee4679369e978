/*
 * Turns the command line into DesktopOptions or stops at the first error. ParseDesktopOptions
 * handles --help and --dev itself, as they take no value, and passes other names to Apply together
 * with the argument that follows. A rule that concerns two options waits until the loop has seen
 * all arguments.
 */
#include "app/desktop/DesktopOptions.h"

#include <charconv>

#include "app/common/AppSetup.h"

namespace desktop {

namespace {

// The number has to fill the whole text: "12x", "+5", an empty string and a value too large for
// int all fail.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH" with both sides 16..8192.
bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    // "1280x720" splits at index 4 into 1280 and 720. In "1280x720x2" the second part is "720x2",
    // which ParseInt rejects. On failure w and h may already have been changed.
    return ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && w >= 16 && h >= 16 &&
           w <= 8192 && h <= 8192;
}

// Returns the error text, empty on success. A repeated option replaces the earlier value.
std::string Apply(DesktopOptions& o, const std::string& name, const std::string& value) {
    if (name == "--data-dir") {
        if (value.empty()) {
            return "--data-dir needs a folder, got an empty name";
        }
        o.dataDir = value;
    } else if (name == "--scene") {
        o.scene = value;
    } else if (name == "--screenshot") {
        o.screenshot = value;
    } else if (name == "--script") {
        o.script = value;
    } else if (name == "--lang") {
        if (!app::IsLanguageCode(value)) {
            return "--lang must be en, ja or es, got '" + value + "'";
        }
        o.language = value;
    } else if (name == "--frames") {
        if (!ParseInt(value, o.frames) || o.frames < 1) {
            return "--frames needs a whole number >= 1, got '" + value + "'";
        }
        o.framesGiven = true;
    } else if (name == "--size") {
        if (!ParseSize(value, o.width, o.height)) {
            return "--size needs WIDTHxHEIGHT (16..8192), got '" + value + "'";
        }
    } else {
        return "unknown option '" + name + "'";
    }
    return {};
}

}  // namespace

DesktopParse ParseDesktopOptions(int argc, const char* const* argv) {
    DesktopParse result;
    DesktopOptions& o = result.options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Help ends the parsing at once, so later arguments are not checked.
            o.help = true;
            return result;
        }
        if (arg == "--dev") {
            o.development = true;
            continue;
        }
        // Options without a value were handled above, so a last argument that gets here lacks its
        // value or is a stray word.
        if (i + 1 >= argc) {
            result.error =
                arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unexpected argument '" + arg + "'";
            return result;
        }
        if (std::string error = Apply(o, arg, argv[++i]); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    // frames is 60 by default, so only framesGiven shows that --frames was typed. Testing after
    // the loop lets the two options come in either order.
    if (o.framesGiven && o.screenshot.empty()) {
        // A window runs until it is closed; a frame count only ends a screenshot run.
        result.error = "--frames N counts the frames before a --screenshot; give --screenshot FILE.png too";
    }
    return result;
}

std::string DesktopUsage() {
    return "usage: brakvale [--data-dir DIR] [--lang en|ja|es] [--scene NAME] [--size WxH] [--dev]\n"
           "                [--screenshot FILE.png [--frames N]] [--script FILE]\n"
           "  --screenshot  render N frames (default 60) with the fixed 1/60 s step, save a PNG, exit\n"
           "  --script      play a brakvale-headless script (press, tap, stick, key, wait) over the frames\n"
           "Without a display, run it under Xvfb: xvfb-run -a -s \"-screen 0 1280x720x24\" brakvale ...\n"
           "Exit codes: 0 done, 1 failed, 2 bad arguments, 4 unknown scene, 5 another game uses the data "
           "folder.\n";
}

}  // namespace desktop
