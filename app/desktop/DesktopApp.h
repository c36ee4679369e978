#pragma once
// DesktopApp: the desktop game's main loop. Opens the window, starts the renderer, the UI drawer, the
// sound device and the runtime (shared set-up with the headless runner), loads the first scene, then
// each frame: events into input, sticks driven, one runtime frame (real time, or the fixed 1/60 s
// step in screenshot runs), the scene and the UI drawn from Runtime::onRender.
//
// Frames overlap: a frame is handed to the rasteriser (a software one runs on threads of its own)
// and shown only in the next frame, after its simulation and shadow pass, so those run while the
// rasteriser draws. Frame times are taken between frames shown.
//
// Pausing: Esc (or losing the window's focus) sets Time::timeScale to 0 and shows a notice; Esc again
// restores the scale the game had. F3 shows the frame-time overlay (rate, median and p99 frame time,
// draw calls); a picture run prints the same figures when it saves.

#include <cstdint>
#include <memory>
#include <string>

#include "app/desktop/DesktopOptions.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/InputMapper.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/UiDrawer.h"
#include "app/desktop/Window.h"
#include "app/headless/ScriptPlayer.h"

namespace engine {
class Runtime;
class InputState;
}  // namespace engine

namespace desktop {

class AudioOut;
class RenderTarget;

class DesktopApp {
  public:
    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();

    /// Runs until the window closes (or the screenshot is saved); returns the process exit code.
    int Run();

  private:
    bool Start();
    /// Reads and parses --script; false (reported) when it cannot.
    bool LoadScript();
    void PollEvents();
    void Apply(WindowAction action);
    void SetPaused(bool paused);
    void DrawFrame();
    /// Waits for the frame drawn last (swapping it onto the window), and records its time.
    void ShowLastFrame();
    bool SaveScreenshot();
    std::string PauseNotice() const;
    /// The lasting on-screen warning, in the player's language, while progress is not being saved or
    /// after a damaged save was replaced.
    std::string StoreWarning() const;

    DesktopOptions options_;
    Window window_;
    SceneRenderer renderer_;
    FrameStats frameStats_;
    /// Picture runs: the processor time of each frame summed over every thread (the rasteriser's
    /// included), and the main thread's share (simulation, drawing calls, the software rasteriser's
    /// vertex work), figures that other programs on the machine inflate far less than wall time.
    FrameStats cpuStats_, mainCpuStats_;
    bool showFrameStats_ = false;
    bool framePending_ = false;                     // drawn, not yet shown
    GLsync pendingDone_ = nullptr;                  // picture runs: the pending frame's end
    std::uint64_t shownAt_ = 0;                     // performance counter when the last frame was shown
    double cpuAtShow_ = 0.0, mainCpuAtShow_ = 0.0;  // processor time then, ms
    UiDrawer ui_;
    InputMapper input_;
    std::unique_ptr<AudioOut> audio_;
    std::unique_ptr<RenderTarget> offscreen_;
    std::unique_ptr<engine::Runtime> runtime_;
    /// The --script commands, played before and after each frame; null without a script.
    std::unique_ptr<headless::ScriptPlayer> script_;
    engine::InputState* inputState_ = nullptr;
    bool running_ = true;
    bool paused_ = false;
    float scaleBeforePause_ = 1.0f;
    int width_ = 0, height_ = 0;
};

}  // namespace desktop
