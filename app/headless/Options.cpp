/*
 * Turns the command line into HeadlessOptions, or into one error message for the user.
 * ParseOptions handles the bare flags itself and looks up every other argument in the ValueOptions
 * table, whose setters check the value and store it. Parsing stops at the first error; only when
 * all arguments are read does it check that they make a complete run together.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "Script.h"
#include "app/common/AppSetup.h"

namespace headless {

namespace {

// Succeeds only if the whole text is one number: "12x" stops at the x and fails, as do an empty
// text, a leading space or plus sign, and a value too large for T. "12x" still writes 12 to out,
// so callers parse into a local and store it after the check.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

using Setter = std::function<std::string(HeadlessOptions&, const std::string&)>;

// Maps each option that takes a value to its setter, which returns an empty string on success or
// the error text. The table is built once, on the first call. A setter overwrites the earlier
// value, so the last of repeated options wins.
const std::map<std::string, Setter>& ValueOptions() {
    static const std::map<std::string, Setter> options = {
        {"--data-dir",
         [](HeadlessOptions& o, const std::string& v) {
             if (v.empty()) {
                 return std::string("--data-dir needs a folder, got an empty name");
             }
             o.dataDir = v;
             return std::string();
         }},
        {"--list-controls",
         [](HeadlessOptions& o, const std::string& v) {
             o.listControls = v;
             return std::string();
         }},
        {"--scene",
         [](HeadlessOptions& o, const std::string& v) {
             o.scene = v;
             return std::string();
         }},
        {"--script",
         [](HeadlessOptions& o, const std::string& v) {
             o.script = v;
             return std::string();
         }},
        {"--dump",
         [](HeadlessOptions& o, const std::string& v) {
             o.dump = v;
             return std::string();
         }},
        {"--log",
         [](HeadlessOptions& o, const std::string& v) {
             o.log = v;
             return std::string();
         }},
        {"--frames",
         [](HeadlessOptions& o, const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 0) {
                 return "--frames needs a whole number >= 0, got " + Quoted(v);
             }
             o.frames = n;
             return std::string();
         }},
        {"--seconds",
         [](HeadlessOptions& o, const std::string& v) {
             double s = 0.0;
             // from_chars also reads "inf" and "nan", and nan would slip through both range
             // comparisons, so isfinite has to reject it. The range is checked on the double,
             // before it is narrowed to float.
             if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0.0 || s > kMaxRunSeconds) {
                 return "--seconds needs a number from 0 to 1000000, got " + Quoted(v);
             }
             o.seconds = static_cast<float>(s);
             return std::string();
         }},
        {"--seed",
         [](HeadlessOptions& o, const std::string& v) {
             std::uint32_t seed = 0;
             // No test for negatives is needed: from_chars accepts no minus sign for an unsigned
             // type, so "-1" fails to parse.
             if (!ParseNumber(v, seed)) {
                 return "--seed needs a whole number >= 0, got " + Quoted(v);
             }
             o.seed = seed;
             return std::string();
         }},
        {"--lang",
         [](HeadlessOptions& o, const std::string& v) {
             if (!app::IsLanguageCode(v)) {
                 return "--lang must be en, ja or es, got " + Quoted(v);
             }
             o.language = v;
             return std::string();
         }},
    };
    return options;
}

}  // namespace

OptionsParse ParseOptions(int argc, const char* const* argv) {
    OptionsParse result;
    HeadlessOptions& o = result.options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help ends parsing at once, so nothing after it is checked, but an error in an earlier
        // argument is still reported instead.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            return result;
        }
        if (arg == "--list-scenes") {
            o.listScenes = true;
            continue;
        }
        if (arg == "--dev") {
            o.development = true;
            continue;
        }
        auto it = ValueOptions().find(arg);
        if (it == ValueOptions().end()) {
            result.error = "unknown option " + Quoted(arg);
            return result;
        }
        if (i + 1 >= argc) {
            result.error = arg + " needs a value";
            return result;
        }
        // The next argument is taken as the value whatever it looks like, so "--scene --dev" names
        // a scene "--dev". The increment keeps the loop from reading the value again as an option.
        if (std::string error = it->second(o, argv[++i]); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    // The listing modes need neither --scene nor a run length, so they skip the checks below.
    if (o.listScenes || !o.listControls.empty()) {
        return result;
    }
    if (o.scene.empty()) {
        result.error = "--scene NAME is required";
    } else if (o.frames && o.seconds) {
        result.error = "give --frames or --seconds, not both";
    } else if (!o.frames && !o.seconds && o.script.empty()) {
        // A script alone is enough, since the run can then last until the script ends.
        result.error = "give --frames N or --seconds S (or a --script to run to its end)";
    }
    return result;
}

// Script syntax and key names come from the script code and follow changes there. The option list
// is written by hand, so a new entry in ValueOptions needs its text here too.
std::string Usage() {
    return "usage: brakvale-headless --scene NAME [--frames N | --seconds S] [--script FILE] [--dump FILE]\n"
           "                         [--log FILE] [--data-dir DIR] [--seed N] [--lang en|ja|es] [--dev]\n"
           "       brakvale-headless --list-scenes\n"
           "       brakvale-headless --list-controls SCENE   (its buttons, sticks and texts by name)\n"
           "Runs a scene with the fixed 1/60 s step. --dump writes the scene as JSON at the end; --log\n"
           "writes the event log as JSON lines. Without --frames or --seconds a script runs to its end.\n"
           "Script lines: " +
           ScriptUsage() + "\nScript keys: " + ScriptKeyNames() +
           "\n"
           "Exit codes: 0 done, 1 a script command failed during the run, 2 bad arguments, 3 bad script,\n"
           "4 unknown scene, 5 progress cannot be saved (data folder unusable or in use by another game).\n";
}

}  // namespace headless
