/*
 * Opens one SDL window with a current OpenGL 3.3 core context and holds both until Close. Open
 * works in a fixed order (display check, SDL video, attributes, window, context, GLEW) and stops
 * at the first failure with the reason in error_. Whatever was created before a failure stays in
 * the members, and the destructor frees it through Close. The swap, fullscreen and size calls pass
 * window_ straight to SDL, so they belong after a successful Open.
 */
#include "app/desktop/Window.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cstdlib>

namespace desktop {

Window::~Window() {
    Close();
}

namespace {

constexpr const char* kXvfbHint =
    "on a machine without a screen run it under Xvfb: xvfb-run -a -s \"-screen 0 1280x720x24\" "
    "brakvale --screenshot shot.png";

// An empty variable counts as unset, so a blank DISPLAY does not pass for a display.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool Window::Open(const WindowDef& def) {
    // Without a display SDL falls back to a driver that has no OpenGL, which then fails obscurely.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
        error_ = std::string("there is no display (DISPLAY is not set); ") + kXvfbHint;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError() + "; " + kXvfbHint;
        return false;
    }
    // SDL uses these attributes while creating the window and context, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    flags |= def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                               def.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(def.vsync ? 1 : 0);
    // Makes GLEW load entry points without relying on the extension string, which core contexts no
    // longer provide. The context must already be current here.
    glewExperimental = GL_TRUE;
    if (const GLenum status = glewInit(); status != GLEW_OK) {
        error_ = std::string("cannot load OpenGL functions: ") +
                 reinterpret_cast<const char*>(glewGetErrorString(status)) + "; " + kXvfbHint;
        return false;
    }
    while (glGetError() != GL_NO_ERROR) {
    }  // glewInit may leave GL_INVALID_ENUM behind on core contexts
    return true;
}

// The context goes before its window. Nulling both pointers lets the destructor run after an
// explicit Close without freeing anything twice.
void Window::Close() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    context_ = nullptr;
    window_ = nullptr;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

}  // namespace desktop
