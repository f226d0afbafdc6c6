#include "app/Game.h"

#include "app/DataDir.h"
#include "app/PushToasts.h"
#include "content/SceneNames.h"
#include "content/Scenes.h"
#include "platform/ads/AdNetwork.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/store/ProgressService.h"
#include "state/Keys.h"

#include <cstdio>

namespace brindor::app {

struct Game::Parts {
    std::unique_ptr<engine::ProgressStore> store;
    engine::Runtime runtime;
    engine::Device device;
    engine::AudioSystem audio{runtime};
    PushToasts pushToasts{engine::push::PushService::Current(), device};
    engine::InputSystem input{runtime}; // adds itself to the runtime's services
    std::unique_ptr<engine::ProgressService> progress;
};

Game::Game(Options options) : options_(std::move(options)) {}

Game::~Game() {
    if (parts_) {
        engine::SetProgress(nullptr);
    }
}

namespace {

std::unique_ptr<engine::ProgressStore> OpenStore(const Options& o, engine::Device& device) {
    auto dir = ResolveDataDir(o.dataDir);
    if (!dir) {
        device.ShowToast("No home folder was found, so progress will not be saved.");
        return std::make_unique<engine::ProgressStore>();
    }
    auto store = std::make_unique<engine::ProgressStore>(*dir / "progress.db");
    engine::Log::Info("saved progress: " + (*dir / "progress.db").string());
    return store;
}

} // namespace

int Game::Run() {
    engine::Log::SetVerbose(options_.verbose);
    parts_ = std::make_unique<Parts>();
    Parts& p = *parts_;

    p.store = OpenStore(options_, p.device);
    p.store->SetDurableKeyPredicate(keys::IsDurable);
    engine::SetProgress(p.store.get());
    p.progress = std::make_unique<engine::ProgressService>(
        *p.store, [&p](std::string notice) { p.device.ShowToast(std::move(notice)); });
    p.progress->ForwardNotices(); // a store set aside at open says so at once

    engine::Runtime& rt = p.runtime;
    rt.AddService(p.device);
    rt.AddService(p.audio);
    rt.AddService(p.pushToasts);
    engine::ads::AdNetwork::Current().Attach(rt);
    rt.AddService(*p.progress); // last: commits what the whole frame wrote

    content::RegisterScenes(rt.scenes());
    int first = content::kSplash;
    if (!options_.scene.empty()) {
        first = content::FindNamedScene(options_.scene);
        if (first < 0) {
            std::fprintf(stderr, "There is no scene called %s.\n", options_.scene.c_str());
            return 2;
        }
    }
    rt.scenes().OpenNow(first);

    if (!options_.headless) {
        std::fprintf(stderr,
                     "This build has no window yet; run with --headless to play without one.\n");
        return 1;
    }
    const int frames = options_.frames >= 0 ? options_.frames : 300;
    const double dt = rt.clock().targetFrameSeconds();
    for (int i = 0; i < frames && !rt.quitRequested(); ++i) {
        p.input.BeginFrame(dt);
        rt.Frame(dt);
    }
    engine::Log::Info("ran " + std::to_string(rt.clock().frameCount()) + " frames");
    return 0;
}

} // namespace brindor::app
