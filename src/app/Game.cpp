#include "app/Game.h"

#include "app/DataDir.h"
#include "app/FrameLoop.h"
#include "app/InputRecording.h"
#include "app/PushToasts.h"
#include "app/RunReport.h"
#include "autopilot/Autopilot.h"
#include "content/GameData.h"
#include "content/SceneNames.h"
#include "content/Scenes.h"
#include "platform/ads/AdNetwork.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/bank/SoundBank.h"
#include "platform/audio/device/AudioDevice.h"
#include "platform/device/Device.h"
#include "platform/files/RegularFile.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/uidraw/UiOverlay.h"
#include "platform/scene/Runtime.h"
#include "platform/speech/SpeechService.h"
#include "platform/store/Progress.h"
#include "platform/store/ProgressService.h"
#include "state/FirstRunDefaults.h"
#include "state/Keys.h"

#include <cstdio>

namespace brindor::app {

// Members are destroyed from the bottom up, so their order is a rule: progress goes before the
// store it works on, the overlay before the renderer, the renderer before the window, and input
// and audio before the runtime they were built with. A new member belongs below whatever it refers
// to.
struct Game::Parts {
    std::unique_ptr<engine::ProgressStore> store;
    std::unique_ptr<engine::PhysicsWorld> physics; // outlives the runtime, as it must
    engine::Runtime runtime;
    engine::Device device;
    engine::AudioSystem audio{runtime};
    std::unique_ptr<engine::AudioDevice> sound; // none headless
    engine::SoundBank bank = engine::SoundBank::Make();
    std::unique_ptr<engine::SpeechService> speech;
    PushToasts pushToasts{engine::push::PushService::Current(), device};
    std::unique_ptr<engine::Window> window; // a real one, or the null twin when headless
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiOverlay> overlay; // the HUD, notices and captions over the 3D view
    engine::InputSystem input{runtime};         // adds itself to the runtime's services
    std::unique_ptr<engine::ProgressService> progress;
};

Game::Game(Options options) : options_(std::move(options)) {}

Game::~Game() {
    // parts_ is null when Run was not called or stopped at bad data; no global was set then.
    // Otherwise this body runs before parts_ is released, so the globals stop pointing at the
    // objects first.
    if (parts_) {
        engine::SetProgress(nullptr);
        engine::SetSpeech(nullptr);
        engine::SetSounds(nullptr);
        // The sound device is declared after the audio system and so is destroyed before it; the
        // audio system must have let go of it by then.
        parts_->audio.setOutput(nullptr);
    }
}

namespace {

// A headless autopilot run stops when its mission is over, or after an hour of game time.
constexpr int kAutopilotFrameCap = 30 * 3600;

std::unique_ptr<engine::ProgressStore> OpenStore(const Options& o, engine::Device& device) {
    auto dir = ResolveDataDir(o.dataDir);
    if (!dir) {
        device.ShowToast("No home folder was found, so progress will not be saved.");
        return std::make_unique<engine::ProgressStore>();
    }
    auto store = std::make_unique<engine::ProgressStore>(*dir / "progress.db", keys::KindOf);
    engine::Log::Info("saved progress: " + (*dir / "progress.db").string());
    return store;
}

} // namespace

int Game::Run() {
    engine::Log::SetVerbose(options_.verbose);
    // The files of --replay, --record and --report are checked before anything runs, so a long
    // run is not lost at its end to a path that could never be written.
    std::optional<InputPlayback> playback;
    if (options_.replay) {
        std::string error;
        playback = InputPlayback::Load(*options_.replay, error);
        if (!playback) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    for (const auto& [flag, path] :
         {std::pair{"--record", &options_.record}, std::pair{"--report", &options_.report}}) {
        std::string error;
        if (*path && !engine::CheckWritablePath(**path, error)) {
            std::fprintf(stderr, "%s needs a file it can write: %s\n", flag, error.c_str());
            return 2;
        }
    }
    // Bad data is found before anything runs: the sentence names the file and the field.
    auto data = content::LoadGameData(content::DataDir());
    if (!data.ok()) {
        std::fprintf(stderr, "%s\n", data.error.c_str());
        return 1;
    }
    content::InstallGameData(std::move(data.value));
    if (options_.level > 0) {
        // A mission whose course file is bad is not started.
        const content::CourseEntry& course = content::CourseOf(content::Data(), options_.level);
        if (course.state == content::CourseEntry::State::Bad) {
            std::fprintf(stderr, "Mission %d cannot be played: %s\n", options_.level,
                         course.error.c_str());
            return 1;
        }
    }
    parts_ = std::make_unique<Parts>();
    Parts& p = *parts_;

    p.store = OpenStore(options_, p.device);
    p.store->SetDurableKeyPredicate(keys::IsDurable);
    engine::SetProgress(p.store.get());
    p.progress = std::make_unique<engine::ProgressService>(
        *p.store, [&p](std::string notice) { p.device.ShowToast(std::move(notice)); });
    p.progress->ForwardNotices(); // a store set aside at open says so at once

    engine::Runtime& rt = p.runtime;
    if (options_.headless) {
        if (options_.screenshot) {
            std::fprintf(stderr, "A screenshot needs a window: leave out --headless (with "
                                 "SDL_VIDEODRIVER=offscreen no display is needed).\n");
            return 2;
        }
        p.window = engine::OpenNullWindow();
    } else {
        engine::WindowOptions wo;
        wo.fullscreen = options_.fullscreen;
        auto opened = engine::OpenWindow(wo);
        if (!opened.window) {
            std::fprintf(stderr, "%s Run with --headless to play without a window.\n",
                         opened.error.c_str());
            return 1;
        }
        p.window = std::move(opened.window);
        p.window->onEvent = [&p](const SDL_Event& e) { p.input.HandleSdlEvent(&e); };
        p.input.OpenSdlDevices();
        p.device.screenKeeper = [w = p.window.get()](bool on) { w->SetKeepScreenOn(on); };
        engine::Log::Info("graphics: " + p.window->graphicsDescription());
    }
    p.renderer = std::make_unique<engine::Renderer>(rt, *p.window);
    p.overlay = std::make_unique<engine::UiOverlay>(rt, *p.renderer);
    p.physics = std::make_unique<engine::PhysicsWorld>(rt);
    rt.AddService(*p.physics); // first: triggers and contacts follow each step
    rt.AddService(p.device);
    // Headless runs keep captions but synthesise no speech and open no sound device.
    engine::SpeechSettings speechSettings;
    speechSettings.synthesise = !options_.headless;
    p.speech = std::make_unique<engine::SpeechService>(speechSettings);
    engine::SetSpeech(p.speech.get());
    engine::SetSounds(&p.bank);
    rt.AddService(*p.speech); // before the audio system, so spoken clips play from their start
    if (!options_.headless) {
        p.sound = std::make_unique<engine::AudioDevice>();
        p.audio.setOutput(p.sound.get());
    }
    rt.AddService(p.audio);
    rt.AddService(p.pushToasts);
    rt.AddService(*p.renderer);
    engine::ads::AdNetwork::Current().Attach(rt);
    rt.AddService(*p.progress); // last: commits what the whole frame wrote

    content::RegisterScenes(rt.scenes());
    int first = content::kSplash;
    if (options_.level > 0) {
        // Straight into a mission, as if the splash and menus had run and chosen it: a fresh
        // install gets its starting cash, fuel and health first.
        defaults::AtSplashStart();
        defaults::FirstTimeSetUp();
        defaults::AtMainMenuCreation();
        defaults::AtMainMenuStart();
        engine::Progress().SetInt(keys::Level, options_.level);
        engine::Progress().SetInt(keys::SELECTEDBUS, options_.bus);
        first = content::kGamePlay;
    } else if (!options_.scene.empty()) {
        first = content::FindNamedScene(options_.scene);
        if (first < 0) {
            std::fprintf(stderr, "There is no scene called %s.\n", options_.scene.c_str());
            return 2;
        }
    }
    rt.scenes().OpenNow(first);
    content::EnsureAdManager(rt.scene());

    std::unique_ptr<autopilot::Autopilot> driver;
    if (options_.autopilot) {
        driver = std::make_unique<autopilot::Autopilot>(rt);
        driver->showBadge = !options_.headless;
    }
    InputRecorder recorder;
    LoopParts loop{rt, p.input, *p.window, *p.renderer};
    loop.autopilot = driver.get();
    loop.recorder = options_.record ? &recorder : nullptr;
    loop.playback = playback ? &*playback : nullptr;
    if (options_.headless) {
        // A replay runs to its last event unless told how long to run.
        // The autopilot runs until the mission is over.
        const int frames = options_.frames >= 0 ? options_.frames
                           : playback           ? int(playback->lastFrame()) + 1
                           : driver             ? kAutopilotFrameCap
                                                : 300;
        RunHeadless(loop, frames);
    } else {
        RunWindowed(loop, options_.frames);
    }
    engine::Log::Info("ran " + std::to_string(rt.clock().frameCount()) + " frames");
    if (options_.report) {
        std::string error;
        if (!WriteRunReport(rt, *options_.report, error, driver.get())) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    if (options_.record) {
        std::string error;
        if (!recorder.WriteTo(*options_.record, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        engine::Log::Info("recording: " + options_.record->string());
    }
    if (options_.screenshot) {
        std::string error;
        if (!p.renderer->SaveScreenshot(*options_.screenshot, &error)) {
            std::fprintf(stderr, "The screenshot could not be written: %s\n", error.c_str());
            return 1;
        }
        engine::Log::Info("screenshot: " + options_.screenshot->string());
    }
    return 0;
}

} // namespace brindor::app
