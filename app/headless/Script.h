#pragma once
// A script of timed input for the headless runner, one command per line:
//   wait SECONDS            let SECONDS of frames run before the next command
//   key down|up NAME        press or release a key: a..z, 0..9, f1..f12, space, escape, return, tab,
//                           backspace, left, right, up, down, mouse0..mouse2 (others are refused)
//   stick NAME X Y          set the axes (-1..1) of the stick object NAME
//   press NAME              click the UI button object NAME (down and up within one frame)
//   tap NAME                pointer down on NAME now, up after the next frame
//   hold NAME / release NAME  pointer down / up on NAME (for buttons read while held)
//   warp X Y Z [YAW]        put the player at (X, Y, Z) through its controller's warp, turned to YAW
//                           degrees when given
//   dump FILE               write the scene dump (as --dump does at the end) to FILE now
//   # comment               blank lines and comments are ignored
// Parsing checks every line before the run starts and names the line of the first fault. Errors, at
// parse and at run time, read "FILE:LINE: message". A new command is one entry of the verb table in
// Script.cpp (its usage and its parser) and, when it acts on the scene, a case in ScriptPlayer::Apply.

#include <optional>
#include <string>
#include <vector>

namespace headless {

struct ScriptCommand {
    enum class Kind { Wait, KeyDown, KeyUp, Stick, Press, Tap, Hold, Release, Warp, Dump };
    Kind kind = Kind::Wait;
    std::string target;  // key, object name or dump file
    float seconds = 0.0f;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::optional<float> yaw;  // warp: degrees
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // "file:line: message"; empty when the script is good
};

ScriptParse ParseScript(const std::string& text, const std::string& fileName);

/// Whether `key down|up` accepts `name`, and the accepted names for messages and help.
bool IsScriptKeyName(const std::string& name);
std::string ScriptKeyNames();
/// Every command's usage, for the runner's help.
std::string ScriptUsage();
/// Longest run the runner accepts, seconds (a `wait` or --seconds): about eleven and a half days.
inline constexpr double kMaxRunSeconds = 1e6;
/// A word from the command line or a script as an error message shows it: in quotes, at most 80
/// bytes (cut on a character boundary, "..." after), control bytes shown as '?'.
std::string Quoted(const std::string& word);
/// "FILE:LINE: message", the one form of every script error.
std::string ScriptError(const std::string& fileName, int line, const std::string& message);

}  // namespace headless
