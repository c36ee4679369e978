/*
 * Turns script text into commands in one pass. ParseScript cuts comments, splits the line into
 * words and passes them to ParseLine, which looks up the verb in kVerbs, checks the word count
 * against the usage text and calls the verb's parser. A parser returns an empty string on success
 * or a bare message, to which ParseScript adds file and line. Help and error texts are built from
 * the same tables as the checks, so a new entry shows up in both. Object names and dump paths are
 * not checked here, since no scene is needed to parse.
 */
#include "Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace headless {

namespace {

using Words = std::vector<std::string>;
using Kind = ScriptCommand::Kind;

// Read as a double, so a tiny number ("1e-50") is simply 0 as a float rather than out of range.
std::optional<float> ParseFloat(const std::string& word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "1.5s" is refused. from_chars also reads "inf" and "nan",
    // hence the isfinite test, and the 1e30 bound keeps the cast below within float's range.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || std::abs(value) > 1e30) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// Splits at any whitespace, so the carriage return of a CRLF line vanishes too. There is no
// quoting: an object name with a space in it becomes two words.
Words SplitWords(const std::string& line) {
    std::istringstream in(line);
    Words words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

std::string ParseWait(const Words& w, ScriptCommand& cmd) {
    auto s = ParseFloat(w[1]);
    if (!s || *s < 0.0f || static_cast<double>(*s) > kMaxRunSeconds) {
        return "wait needs a number of seconds from 0 to 1000000, got " + Quoted(w[1]);
    }
    cmd.kind = Kind::Wait;
    cmd.seconds = *s;
    return {};
}

std::string ParseKey(const Words& w, ScriptCommand& cmd) {
    // The direction is tested before the name, so a wrong direction gets the usage line even when
    // the key is unknown as well.
    if (w[1] != "down" && w[1] != "up") {
        return "usage: key down|up NAME";
    }
    if (!IsScriptKeyName(w[2])) {
        return "unknown key " + Quoted(w[2]) + " (keys: " + ScriptKeyNames() + ")";
    }
    cmd.kind = w[1] == "down" ? Kind::KeyDown : Kind::KeyUp;
    cmd.target = w[2];
    return {};
}

std::string ParseStick(const Words& w, ScriptCommand& cmd) {
    auto x = ParseFloat(w[2]);
    auto y = ParseFloat(w[3]);
    if (!x || !y || std::abs(*x) > 1.0f || std::abs(*y) > 1.0f) {
        return "stick axes must be numbers in -1..1";
    }
    cmd.kind = Kind::Stick;
    cmd.target = w[1];
    cmd.x = *x;
    cmd.y = *y;
    return {};
}

std::string ParseWarp(const Words& w, ScriptCommand& cmd) {
    auto x = ParseFloat(w[1]);
    auto y = ParseFloat(w[2]);
    auto z = ParseFloat(w[3]);
    if (!x || !y || !z) {
        return "warp needs three numbers X Y Z";
    }
    cmd.kind = Kind::Warp;
    cmd.x = *x;
    cmd.y = *y;
    cmd.z = *z;
    // Five words are the verb, X Y Z and YAW; with four, yaw stays unset and the player is not
    // turned.
    if (w.size() == 5) {
        cmd.yaw = ParseFloat(w[4]);
        // A word that is no number leaves yaw empty, which would otherwise read as "no YAW given".
        if (!cmd.yaw) {
            return "warp's YAW must be a number of degrees, got " + Quoted(w[4]);
        }
    }
    return {};
}

std::string ParseDump(const Words& w, ScriptCommand& cmd) {
    cmd.kind = Kind::Dump;
    cmd.target = w[1];
    return {};
}

// Shared by the verbs whose one argument is an object name. The kind is a template argument
// because the table holds plain function pointers, which can carry no extra data.
template <Kind kind>
std::string ParseObjectVerb(const Words& w, ScriptCommand& cmd) {
    cmd.kind = kind;
    cmd.target = w[1];
    return {};
}

/// One script command: its verb, its usage (a line has as many words, those in [brackets] optional)
/// and its parser, which fills the command from the line's words or says what is wrong.
struct Verb {
    const char* name;
    const char* usage;
    std::string (*parse)(const Words& words, ScriptCommand& cmd);
};

const Verb kVerbs[] = {
    {"wait", "wait SECONDS", ParseWait},
    {"key", "key down|up NAME", ParseKey},
    {"stick", "stick NAME X Y", ParseStick},
    {"press", "press NAME", ParseObjectVerb<Kind::Press>},
    {"tap", "tap NAME", ParseObjectVerb<Kind::Tap>},
    {"hold", "hold NAME", ParseObjectVerb<Kind::Hold>},
    {"release", "release NAME", ParseObjectVerb<Kind::Release>},
    {"warp", "warp X Y Z [YAW]", ParseWarp},
    {"dump", "dump FILE", ParseDump},
};

// The usage text doubles as the rule for the word count, so its spaces and brackets matter. "warp
// X Y Z [YAW]" has 5 parts, 1 of them optional: 4 words pass (4 + 1 >= 5), 3 do not (3 + 1 < 5),
// and 6 exceed the parts.
bool FitsUsage(std::size_t words, const char* usage) {
    const Words parts = SplitWords(usage);
    const auto optional =
        std::count_if(parts.begin(), parts.end(), [](const std::string& part) { return part[0] == '['; });
    return words <= parts.size() && words + static_cast<std::size_t>(optional) >= parts.size();
}

// Needs at least one word; ParseScript skips empty lines before calling.
std::string ParseLine(const Words& w, ScriptCommand& cmd) {
    for (const Verb& verb : kVerbs) {
        if (w[0] != verb.name) {
            continue;
        }
        // Must come before the parser, since the parsers index w without checking its size.
        if (!FitsUsage(w.size(), verb.usage)) {
            return std::string("usage: ") + verb.usage;
        }
        return verb.parse(w, cmd);
    }
    std::string names;
    for (const Verb& verb : kVerbs) {
        names += (names.empty() ? "" : ", ") + std::string(verb.name);
    }
    return "unknown command " + Quoted(w[0]) + " (expected " + names + ")";
}

const char* const kNamedKeys[] = {"space", "escape", "return", "tab",    "backspace", "left",
                                  "right", "up",     "down",   "mouse0", "mouse1",    "mouse2"};

}  // namespace

// Case matters: "a" passes, "A" does not. Function keys are compared as text, so "f1" passes while
// "f01" and "f13" fail.
bool IsScriptKeyName(const std::string& name) {
    if (name.size() == 1) {
        return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
    }
    for (int f = 1; f <= 12; ++f) {
        if (name == "f" + std::to_string(f)) {
            return true;
        }
    }
    for (const char* key : kNamedKeys) {
        if (name == key) {
            return true;
        }
    }
    return false;
}

std::string ScriptKeyNames() {
    std::string names = "a..z, 0..9, f1..f12";
    for (const char* key : kNamedKeys) {
        names += std::string(", ") + key;
    }
    return names;
}

std::string ScriptUsage() {
    std::string usage;
    for (const Verb& verb : kVerbs) {
        usage += (usage.empty() ? "" : " | ") + std::string(verb.usage);
    }
    return usage + " | # comment";
}

std::string Quoted(const std::string& word) {
    constexpr std::size_t kLongest = 80;
    std::size_t length = word.size();
    if (length > kLongest) {
        length = kLongest;
        // word[length] is the first byte left out. If a two-byte character sits at bytes 79 and
        // 80, byte 80 is a continuation byte, so length drops to 79 and the character is left out
        // whole.
        while (length > 0 && (static_cast<unsigned char>(word[length]) & 0xC0) == 0x80) {
            --length;  // not inside a UTF-8 character
        }
    }
    std::string shown = word.substr(0, length);
    for (char& c : shown) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control bytes without
        // this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '?';
        }
    }
    return "'" + shown + (length < word.size() ? "...'" : "'");
}

std::string ScriptError(const std::string& fileName, int line, const std::string& message) {
    return fileName + ":" + std::to_string(line) + ": " + message;
}

ScriptParse ParseScript(const std::string& text, const std::string& fileName) {
    ScriptParse result;
    std::istringstream in(text);
    std::string line;
    // The count also advances on skipped lines, so messages give the line as an editor shows it.
    for (int number = 1; std::getline(in, line); ++number) {
        // A '#' starts a comment even inside a word: "press Door#2" is read as "press Door".
        const auto hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        const auto words = SplitWords(line);
        if (words.empty()) {
            continue;
        }
        ScriptCommand cmd;
        cmd.line = number;
        if (std::string error = ParseLine(words, cmd); !error.empty()) {
            result.error = ScriptError(fileName, number, error);
            // Drops the commands read so far, so a faulty script never yields a partial list.
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

}  // namespace headless
