#pragma once
// Links: opening addresses outside the game and sharing text, the runtime's service. Only http://,
// https:// and mailto: addresses of printable characters without spaces reach the backend; anything
// else is refused and logged, so no address can run a program or open a file. The backend is the
// platform's: the desktop opens addresses through SDL's URL opener and shares through the
// clipboard; the default one (headless and tests) only records what it was asked.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RuntimeService.h"

namespace engine {

class LinkBackend {
  public:
    virtual ~LinkBackend() = default;
    /// Opens a checked address; false when the platform could not.
    virtual bool Open(const std::string& url) = 0;
    /// Puts `text` on the clipboard; false when the platform could not.
    virtual bool SetClipboard(const std::string& text) = 0;
};

/// Keeps what it is asked (the default backend).
class RecordingLinkBackend : public LinkBackend {
  public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool SetClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
    std::vector<std::string> opened;
    std::string clipboard;
};

class Links : public RuntimeService {
  public:
    Links() : backend_(std::make_unique<RecordingLinkBackend>()) {}

    static Links& Current();

    /// Whether `url` is an address Links opens: http://, https:// (with a host) or mailto: (with an
    /// address), printable ASCII, no spaces, at most 2048 characters.
    static bool IsAllowed(std::string_view url);
    /// Opens `url` when allowed; otherwise logs a warning and refuses. Writes the event "openUrl".
    bool OpenURL(std::string_view url);
    /// Copies `text` followed by `link` to the clipboard (the desktop's share sheet). Writes the event
    /// "share". False when the clipboard could not be set.
    bool Share(std::string_view text, std::string_view link);

    LinkBackend& backend() { return *backend_; }
    /// The recording backend when it is the one in use, else null.
    RecordingLinkBackend* recorder() { return dynamic_cast<RecordingLinkBackend*>(backend_.get()); }
    void SetBackend(std::unique_ptr<LinkBackend> backend) {
        if (backend) {
            backend_ = std::move(backend);
        }
    }

  private:
    std::unique_ptr<LinkBackend> backend_;
};

}  // namespace engine
