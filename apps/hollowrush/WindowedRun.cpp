// A run in the game's own window, as a player plays it: on the window's clock unless --fixed-dt,
// with sound, until the window closes, the game quits or --frames frames have run.
#include "WindowedRun.h"

#include "WindowView.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

int RunWindowed(GameRun& run, engine::Window& window) {
    engine::Context& context = run.context();
    platform::Device& device = run.device();
    const RunOptions& options = run.options();
    device.SetTargetFrameRate(60);
    device.SetKeepScreenAwake(true);
    window.SetKeepScreenAwake(device.KeepScreenAwake());
    context.time.fixedFrameTime = options.fixedDt;
    // Sound on the real device when there is one; the silent backend stays otherwise.
    if (auto mixer = engine::MixerAudioBackend::Open(); mixer.backend) {
        context.System<engine::AudioSystem>().SetBackend(std::move(mixer.backend));
    } else {
        engine::Log::Warning("no sound: " + mixer.error);
    }
    WindowView view(context, window);
    if (!options.screenshotPath.empty() && options.frames == 0) {
        std::fprintf(stderr, "hollowrush: no screenshot: --screenshot is taken after --frames N frames\n");
    }
    int code = 0;
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (!view.PumpEvents() || device.QuitRequested()) {
            break;
        }
        view.Clear();
        context.RunFrame(window.FrameSeconds());
        if (!options.screenshotPath.empty() && frame + 1 == options.frames &&
            !view.SaveScreenshot(options.screenshotPath)) {
            code = 1;
        }
        window.Present(device.TargetFrameRate());
    }
    return code;
}
