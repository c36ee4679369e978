#pragma once
// Window: the SDL window with its OpenGL 3.3 core context (GLEW loaded). Resizable; F11 toggles
// desktop full screen. A hidden window (screenshot runs) still has a working context; such runs draw
// into an offscreen target.

#include <string>

struct SDL_Window;

namespace desktop {

struct WindowDef {
    std::string title = "Brakvale";
    int width = 1280;  // pixels
    int height = 720;
    bool hidden = false;
    bool vsync = true;
};

class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window and the context; false with `error()` set when either fails.
    bool Open(const WindowDef& def);
    void Close();

    void SwapBuffers();
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    /// Size of the drawable area in pixels.
    int drawableWidth() const;
    int drawableHeight() const;

    SDL_Window* sdl() const { return window_; }
    void* glContext() const { return context_; }
    const std::string& error() const { return error_; }

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    std::string error_;
};

}  // namespace desktop
