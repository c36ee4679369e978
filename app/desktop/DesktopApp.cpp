/*
 * Runs the desktop game from the check of the scene name to the exit code. Run creates the
 * runtime, Start attaches the window, drawing, ads, links and sound to it, and the loop then calls
 * Runtime::Frame, which comes back into DrawFrame through onRender. A non-empty screenshot option
 * turns the run into a picture run: offscreen target, fixed steps, no sound, and a fence instead
 * of a buffer swap to finish a frame. PollEvents has to come before the first frame because it
 * sets the size used for drawing.
 */
#include "app/desktop/DesktopApp.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "app/common/AppSetup.h"
#include "app/desktop/AudioOut.h"
#include "app/desktop/DesktopLinks.h"
#include "app/desktop/GamePauseKey.h"
#include "app/desktop/HouseAds.h"
#include "app/desktop/PngWriter.h"
#include "app/desktop/RenderTarget.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveDatabase.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/content/Content.h"

namespace desktop {

namespace {

// DesktopUsage prints these same numbers, so the two have to change together.
enum ExitCode { kOk = 0, kRunError = 1, kUnknownScene = 4, kStoreInUse = 5 };

// Returns the exit code so that Run can report a failure and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "brakvale: " << message << "\n";
    return kRunError;
}

/// Processor time used so far by `clock` (every thread of the process, or the calling one), ms.
double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    // 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms.
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// Marks the loaded GL drivers ("*_dri.so") as never unloaded. Only builds with the leak checker call
/// it: that check runs at exit, after SDL_Quit has unloaded the driver, and allocations the driver
/// still held would then come from an unknown module that no suppression can name.
[[maybe_unused]] void KeepGlDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "_dri.so") != nullptr) {
                // RTLD_NOLOAD only finds a library that is already in memory and RTLD_NODELETE
                // pins it there, so nothing new is loaded.
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // a reference kept forever
            }
            // Zero tells dl_iterate_phdr to go on to the next library.
            return 0;
        },
        nullptr);
}

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

// This also runs after a start that failed halfway, when some of these members are still null;
// hence the checks.
DesktopApp::~DesktopApp() {
    // The sound device calls into the runtime's audio backend: stop it first.
    audio_.reset();
    if (pendingDone_) {
        glDeleteSync(pendingDone_);
    }
    if (runtime_) {
        // The callback captures `this`, so it is cleared before the runtime is torn down and no
        // frame can be drawn from then on.
        runtime_->onRender = nullptr;
    }
    runtime_.reset();
    offscreen_.reset();
#if defined(__SANITIZE_ADDRESS__)
    KeepGlDriversLoaded();
#endif
    SDL_Quit();
}

// Expects runtime_ and SDL's event system, both set up by Run. The steps build on each other: the
// script is parsed before a window appears, and the renderer, the UI and the offscreen target need
// the GL context that comes with the window. When this returns false the reason has already been
// printed.
bool DesktopApp::Start() {
    if (!LoadScript()) {
        return false;
    }
    const bool shot = !options_.screenshot.empty();
    if (!window_.Open({"Brakvale", options_.width, options_.height, shot, !shot})) {
        std::cerr << "brakvale: " << window_.error() << "\n";
        return false;
    }
    if (!renderer_.Init()) {
        std::cerr << "brakvale: " << renderer_.error() << "\n";
        return false;
    }
    if (!ui_.Init(window_.sdl(), window_.glContext())) {
        std::cerr << "brakvale: cannot start the UI drawer\n";
        return false;
    }
    if (shot) {
        offscreen_ = std::make_unique<RenderTarget>(options_.width, options_.height);
        if (!offscreen_->complete()) {
            std::cerr << "brakvale: cannot make the offscreen picture\n";
            return false;
        }
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Borrowed from the platform service, so the pointer must not be used once runtime_ is gone.
    inputState_ = &runtime_->Get<engine::PlatformService>().input();
    // No primary ads SDK on the desktop: the house ads are the second one.
    runtime_->Get<engine::Ads>().SetSecondary(std::make_unique<HouseAds>());
    runtime_->Get<engine::Links>().SetBackend(std::make_unique<DesktopLinks>());
    if (!shot) {
        auto backend = std::make_unique<engine::MixerAudioBackend>();
        audio_ = std::make_unique<AudioOut>();
        // The device starts pulling sound before the audio system owns the backend. Moving the
        // unique_ptr leaves the mixer backend at the same address, so the pointer AudioOut holds
        // stays valid. If opening fails, the game goes on silently and the backend dies with this
        // block.
        if (audio_->Open(*backend)) {
            engine::AudioSystem::Current().SetBackend(std::move(backend));
        } else {
            engine::Log::Warning(audio_->error(), "; playing without sound");
            audio_.reset();
        }
    }
    // Set last, because DrawFrame uses the renderer, the UI and, in picture runs, the offscreen
    // target.
    runtime_->onRender = [this] { DrawFrame(); };
    return true;
}

int DesktopApp::Run() {
    // What can be checked without a window is checked before one opens.
    game::RegisterContent();
    if (!engine::SceneManager::IsRegistered(options_.scene)) {
        std::string names;
        for (const auto& name : engine::SceneManager::Names()) {
            names += (names.empty() ? "" : ", ") + name;
        }
        std::cerr << "brakvale: unknown scene '" << options_.scene << "' (known: " << names << ")\n";
        return kUnknownScene;
    }
    // The AppConfig fields are given by position: folder, language, seed, development. The seed is
    // the constant 1, so each run starts from the same one.
    runtime_ = app::MakeRuntime({options_.dataDir, options_.language, 1, options_.development});
    // A store held by another game ends the run here, before SDL or a window is started, with an
    // exit code of its own.
    if (const engine::SaveDatabase* db = runtime_->Get<engine::PlatformService>().database();
        db && db->inUse()) {
        std::cerr << "brakvale: cannot run: " << db->problem() << "\n";
        return kStoreInUse;
    }
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        return Fail(std::string("cannot start SDL: ") + SDL_GetError());
    }
    if (!Start()) {
        return kRunError;
    }
    if (!runtime_->LoadNow(options_.scene)) {
        return Fail("cannot load the scene '" + options_.scene + "'");
    }
    const bool shot = !options_.screenshot.empty();
    // The clocks start once the scene has loaded, so loading counts neither in the first time step
    // nor in the first recorded frame time.
    Uint64 last = SDL_GetPerformanceCounter();
    shownAt_ = last;
    cpuAtShow_ = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    mainCpuAtShow_ = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    // Events, sticks and script commands come before the simulation, so a frame already sees them.
    // Clearing running_ is noticed only at the top of the loop: the frame in progress still
    // completes.
    for (int frame = 0; running_; ++frame) {
        PollEvents();
        input_.DriveSticks();
        const Uint64 now = SDL_GetPerformanceCounter();
        const float real = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        if (script_) {
            if (const std::string error = script_->BeforeFrame(); !error.empty()) {
                std::cerr << "brakvale: " << error << "\n";
                return kRunError;
            }
        }
        // Picture runs ignore the measured time, so the simulation advances equally far however
        // slow the drawing is: 60 frames of 1/60 s make one second.
        runtime_->Frame(shot ? engine::Runtime::kFixedRealStep : real);
        if (script_) {
            script_->AfterFrame();
        }
        // frame counts from 0, so with --frames 60 the picture is saved after the pass where frame
        // is 59.
        if (shot && frame + 1 >= options_.frames) {
            return SaveScreenshot() ? kOk : kRunError;
        }
    }
    return kOk;
}

bool DesktopApp::LoadScript() {
    if (options_.script.empty()) {
        return true;
    }
    std::ifstream file(options_.script);
    std::stringstream text;
    text << file.rdbuf();
    // A failed open has set the fail state on `file`, which is why it is tested and not `text`. An
    // empty script sets the fail state of `text` alone and still reaches the parser, as an empty
    // string.
    if (!file) {
        std::cerr << "brakvale: cannot read script '" << options_.script.string() << "'\n";
        return false;
    }
    auto parsed = headless::ParseScript(text.str(), options_.script.string());
    if (!parsed.error.empty()) {
        std::cerr << "brakvale: " << parsed.error << "\n";
        return false;
    }
    script_ = std::make_unique<headless::ScriptPlayer>(std::move(parsed.commands), options_.script.string());
    return true;
}

void DesktopApp::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Apply(input_.Handle(event, *inputState_));
    }
    // engine::Screen holds the wanted mode and the window follows it here, so the key and a change
    // made by the game take the same path. Two toggles within one batch of events cancel out.
    if (!offscreen_ && engine::Screen::fullScreen() != window_.fullscreen()) {
        window_.ToggleFullscreen();
    }
    const int w = offscreen_ ? offscreen_->width() : window_.drawableWidth();
    const int h = offscreen_ ? offscreen_->height() : window_.drawableHeight();
    // The stored size starts as 0x0, so the first call always passes it on. Later calls do so only
    // after a change, which also covers a switch to or from full screen.
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        engine::Screen::SetSize(w, h);
        input_.SetScreenHeight(h);
    }
}

void DesktopApp::Apply(WindowAction action) {
    switch (action) {
        case WindowAction::Quit:
            running_ = false;
            break;
        case WindowAction::ToggleFullscreen:
            engine::Screen::SetFullScreen(!engine::Screen::fullScreen());
            break;
        case WindowAction::TogglePause:
            // The game's own pause menu where the scene has one; the front end's pause elsewhere,
            // and a front-end pause (after focus loss) is lifted first.
            if (paused_ || !GamePauseKey::Press()) {
                SetPaused(!paused_);
            }
            break;
        case WindowAction::ToggleFrameStats:
            showFrameStats_ = !showFrameStats_;
            break;
        case WindowAction::FocusLost:
            // Keys released while another window has the focus may never be reported here, so held
            // input is let go now; it would otherwise stay pressed.
            input_.ReleaseAll(*inputState_);
            // A picture run must not pause: with a time scale of 0 its scene would stand still
            // while its frames are counted.
            if (options_.screenshot.empty()) {
                SetPaused(true);
            }
            break;
        case WindowAction::None:
            break;
    }
}

void DesktopApp::SetPaused(bool paused) {
    // Without this check a second pause, such as losing focus while already paused, would save the
    // scale 0 and resuming would leave the game frozen. With it, a game running at 0.5 gets 0.5
    // back.
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused) {
        scaleBeforePause_ = engine::Time::timeScale;
        engine::Time::timeScale = 0.0f;
    } else {
        engine::Time::timeScale = scaleBeforePause_;
    }
}

std::string DesktopApp::PauseNotice() const {
    if (!paused_) {
        return {};
    }
    switch (engine::Device::systemLanguage()) {
        case engine::Device::Language::Japanese:
            return "一時停止中 — Esc で再開";
        case engine::Device::Language::Spanish:
            return "En pausa — pulsa Esc para seguir";
        default:
            return "Paused — press Esc to resume";
    }
}

// Asked again for every frame drawn, so the warning appears and goes with the state of the
// database. An empty result means there is nothing to show.
std::string DesktopApp::StoreWarning() const {
    const engine::SaveDatabase* db = runtime_->Get<engine::PlatformService>().database();
    if (db == nullptr) {
        return {};
    }
    const bool japanese = engine::Device::systemLanguage() == engine::Device::Language::Japanese;
    const bool spanish = engine::Device::systemLanguage() == engine::Device::Language::Spanish;
    // Progress that is not being saved outranks a replaced save, so when both hold only this
    // warning is shown.
    if (!db->persistent()) {
        return (japanese  ? "進行状況は保存されていません: "
                : spanish ? "El progreso no se está guardando: "
                          : "Progress is not being saved: ") +
               db->problem();
    }
    if (db->movedAsidePath()) {
        // A damaged save was replaced by a fresh one: the player must know where the old one went.
        return (japanese ? "セーブデータが壊れていたため新しく始めました。古いデータ: "
                : spanish ? "La partida guardada estaba dañada y se empezó otra; la antigua está en "
                          : "The saved game was damaged and a new one was started; the old one is kept as ") +
               db->movedAsidePath()->string();
    }
    return {};
}

void DesktopApp::DrawFrame() {
    renderer_.Prepare(width_, height_);
    // The previous frame has to be finished before drawing starts, since the new one goes into the
    // same framebuffer and would paint over a picture not yet shown.
    ShowLastFrame();
    if (offscreen_) {
        offscreen_->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    renderer_.Draw();
    ui_.Draw(engine::BuildDrawList(), PauseNotice(),
             showFrameStats_ ? frameStats_.Describe(renderer_.stats().drawCalls) : std::string(),
             StoreWarning());
    if (offscreen_) {
        // Placed after the scene and the UI, so the fence is signalled only when both are drawn.
        // Its presence is also what makes ShowLastFrame wait instead of swapping.
        pendingDone_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    glFlush();  // the rasteriser starts on this frame now, not when the next one is shown
    framePending_ = true;
}

void DesktopApp::ShowLastFrame() {
    // Nothing has been drawn before the first frame, so there is nothing to show or to time.
    if (!framePending_) {
        return;
    }
    framePending_ = false;
    if (pendingDone_) {
        // A picture run's frame time includes the rasteriser's work.
        glClientWaitSync(pendingDone_, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(pendingDone_);
        pendingDone_ = nullptr;
    } else {
        window_.SwapBuffers();
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // Counter ticks become milliseconds: at 1,000,000,000 ticks a second, 16,700,000 ticks are
    // 16.7 ms.
    frameStats_.Record(static_cast<double>(now - shownAt_) * 1000.0 /
                       static_cast<double>(SDL_GetPerformanceFrequency()));
    shownAt_ = now;
    if (offscreen_) {
        const double cpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID), mainCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        // The process clock adds up all threads, so it can exceed the wall time: four threads busy
        // for 10 ms count as 40 ms.
        cpuStats_.Record(cpu - cpuAtShow_);
        mainCpuStats_.Record(mainCpu - mainCpuAtShow_);
        cpuAtShow_ = cpu;
        mainCpuAtShow_ = mainCpu;
    }
}

bool DesktopApp::SaveScreenshot() {
    // Takes the frame drawn last, which never passes through ShowLastFrame. The printed times
    // therefore leave it out: 60 frames give 59 records.
    offscreen_->Bind();
    const auto pixels = RenderTarget::ReadRgb(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!PngWriter::WriteRgb(options_.screenshot, width_, height_, pixels)) {
        std::cerr << "brakvale: cannot write '" << options_.screenshot.string() << "'\n";
        return false;
    }
    std::cout << "saved " << options_.screenshot.string() << " (" << width_ << "x" << height_ << ", "
              << options_.frames << " frames, " << renderer_.stats().drawCalls << " draw calls, "
              << renderer_.stats().instances << " surfaces; " << renderer_.stats().hiddenBodies
              << " bodies and " << renderer_.stats().hiddenSurfaces
              << " other surfaces hidden behind buildings)\n"
              << "frames: " << frameStats_.Describe(renderer_.stats().drawCalls) << "\n"
              << "cpu: median " << cpuStats_.Summarise().medianMs << " ms of processor time a frame, "
              << mainCpuStats_.Summarise().medianMs << " ms of it on the main thread\n";
    return true;
}

}  // namespace desktop
