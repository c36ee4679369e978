#pragma once
// FrameStats: the desktop's frame-time record. The main loop hands it the wall time of every frame
// (simulation, drawing and, in picture runs, the wait for the rasteriser); it keeps the last
// `kWindow` frames and reports their median, 99th percentile and rate, for the on-screen overlay
// (toggled by a key) and for the summary a picture run prints.

#include <cstddef>
#include <string>
#include <vector>

namespace desktop {

class FrameStats {
  public:
    static constexpr std::size_t kWindow = 240;  // frames, about four seconds at 60 fps

    void Record(double milliseconds);

    struct Summary {
        std::size_t frames = 0;
        double medianMs = 0.0, p99Ms = 0.0;
        double fps = 0.0;  // from the median
    };
    Summary Summarise() const;
    /// One line for the overlay or the console: rate, frame times and the draw calls of the last frame.
    std::string Describe(int drawCalls) const;

  private:
    std::vector<double> ring_;
    std::size_t next_ = 0;
};

}  // namespace desktop
