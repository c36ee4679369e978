/*
 * Gives a test its own directory, created on construction and deleted on destruction.
 */
#pragma once
// A unique, empty folder under the system temp folder, removed with everything in it at scope exit.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

namespace platform_test {

class TempFolder {
  public:
    TempFolder() {
        // Shared by all instances in the process, so two folders made within one clock tick still
        // get different names; the process id separates test runs in parallel.
        static std::atomic<int> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() /
                ("brakvale-platform-" + std::to_string(getpid()) + "-" + std::to_string(stamp) + "-" +
                 std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error_code, a failed removal is ignored; a throw from a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform_test
