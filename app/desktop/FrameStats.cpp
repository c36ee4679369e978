/*
 * Keeps the latest frame times in a ring of limited size and sorts a copy on request to get the
 * median, 99th percentile and rate.
 */
#include "app/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

void FrameStats::Record(double milliseconds) {
    if (ring_.size() < kWindow) {
        ring_.push_back(milliseconds);
        return;
    }
    // Once the ring is full, next_ is the oldest entry, which gets replaced.
    ring_[next_] = milliseconds;
    next_ = (next_ + 1) % kWindow;
}

FrameStats::Summary FrameStats::Summarise() const {
    Summary s;
    s.frames = ring_.size();
    if (ring_.empty()) {
        return s;
    }
    std::vector<double> sorted = ring_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
        // Nearest rank: with 240 times, q = 0.99 gives ceil(237.6) - 1 = 237, the 238th smallest.
        const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size()))) - 1;
        return sorted[std::min(i, sorted.size() - 1)];
    };
    s.medianMs = at(0.5);
    s.p99Ms = at(0.99);
    s.fps = s.medianMs > 0.0 ? 1000.0 / s.medianMs : 0.0;
    return s;
}

std::string FrameStats::Describe(int drawCalls) const {
    const Summary s = Summarise();
    char line[160];
    std::snprintf(line, sizeof line, "%.1f fps  median %.2f ms  p99 %.2f ms  %d draw calls", s.fps,
                  s.medianMs, s.p99Ms, drawCalls);
    return line;
}

}  // namespace desktop
