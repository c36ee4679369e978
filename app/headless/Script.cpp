#include "Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace headless {

namespace {

std::optional<float> ParseFloat(const std::string& word) {
    float value = 0.0f;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// Fills `cmd` from the words of one line; returns an error message, empty when good.
std::string ParseLine(const std::vector<std::string>& w, ScriptCommand& cmd) {
    using Kind = ScriptCommand::Kind;
    const std::string& verb = w[0];
    if (verb == "wait") {
        if (w.size() != 2) {
            return "usage: wait SECONDS";
        }
        auto s = ParseFloat(w[1]);
        if (!s || *s < 0.0f) {
            return "wait needs a number of seconds >= 0, got '" + w[1] + "'";
        }
        cmd.kind = Kind::Wait;
        cmd.seconds = *s;
        return {};
    }
    if (verb == "key") {
        if (w.size() != 3 || (w[1] != "down" && w[1] != "up")) {
            return "usage: key down|up NAME";
        }
        cmd.kind = w[1] == "down" ? Kind::KeyDown : Kind::KeyUp;
        cmd.target = w[2];
        return {};
    }
    if (verb == "stick") {
        if (w.size() != 4) {
            return "usage: stick NAME X Y";
        }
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
    if (verb == "warp") {
        if (w.size() != 4 && w.size() != 5) {
            return "usage: warp X Y Z [YAW]";
        }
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
        if (w.size() == 5) {
            cmd.yaw = ParseFloat(w[4]);
            if (!cmd.yaw) {
                return "warp's YAW must be a number of degrees, got '" + w[4] + "'";
            }
        }
        return {};
    }
    if (verb == "dump") {
        if (w.size() != 2) {
            return "usage: dump FILE";
        }
        cmd.kind = Kind::Dump;
        cmd.target = w[1];
        return {};
    }
    static const std::pair<const char*, Kind> kObjectVerbs[] = {
        {"press", Kind::Press}, {"tap", Kind::Tap}, {"hold", Kind::Hold}, {"release", Kind::Release}};
    for (auto [name, kind] : kObjectVerbs) {
        if (verb != name) {
            continue;
        }
        if (w.size() != 2) {
            return std::string("usage: ") + name + " OBJECT_NAME";
        }
        cmd.kind = kind;
        cmd.target = w[1];
        return {};
    }
    return "unknown command '" + verb +
           "' (expected wait, key, stick, press, tap, hold, release, warp or dump)";
}

}  // namespace

ScriptParse ParseScript(const std::string& text, const std::string& fileName) {
    ScriptParse result;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        const auto words = Words(line);
        if (words.empty()) {
            continue;
        }
        ScriptCommand cmd;
        cmd.line = number;
        if (std::string error = ParseLine(words, cmd); !error.empty()) {
            result.error = fileName + ":" + std::to_string(number) + ": " + error;
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

}  // namespace headless
