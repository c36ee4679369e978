#pragma once
// DesktopLinks: the desktop's way out to addresses and the clipboard: SDL's URL opener (the
// system's browser or mail program, started without a shell) and SDL's clipboard. engine::Links has
// already refused every address that is not http, https or mailto.

#include "engine/platform/Links.h"

namespace desktop {

class DesktopLinks : public engine::LinkBackend {
  public:
    bool Open(const std::string& url) override;
    bool SetClipboard(const std::string& text) override;
};

}  // namespace desktop
