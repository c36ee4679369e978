#pragma once
// ToolArgs: the command line of a content tool. Every tool takes a few optional file or folder names
// and no option but help, so that a mistyped option is refused instead of becoming a file name:
//   --help, -h       the usage on standard output, exit 0
//   -x, --anything   "unknown option", then the usage on standard error, exit 2
//   --               the words after it are names even when they start with '-'
//   too many names   the usage on standard error, exit 2

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

class ToolArgs {
  public:
    /// Reads argv and prints help or the refusal at once. `usage` is the whole usage text (ending in
    /// a newline), `maxNames` how many names the tool takes.
    ToolArgs(int argc, const char* const* argv, std::string_view usage, std::size_t maxNames);

    /// Set when the tool must exit now with this code (help shown, or a bad command line).
    std::optional<int> exitCode() const { return exitCode_; }
    /// The i-th name, or `fallback` when fewer were given.
    std::string Name(std::size_t i, std::string fallback) const;
    std::size_t nameCount() const { return names_.size(); }

  private:
    std::vector<std::string> names_;
    std::optional<int> exitCode_;
};

}  // namespace tools
