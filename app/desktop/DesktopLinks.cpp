/*
 * Hands addresses and clipboard text to SDL; a non-zero result from SDL is logged as a warning and
 * returned to the caller as false.
 */
#include "app/desktop/DesktopLinks.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace desktop {

bool DesktopLinks::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("Links: ", SDL_GetError());
        return false;
    }
    return true;
}

bool DesktopLinks::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Log::Warning("Links: clipboard: ", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace desktop
