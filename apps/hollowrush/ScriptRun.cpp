// A run that an automation script drives, in a window of its own unless headless or recording.
#include "ScriptRun.h"

#include "WindowView.h"
#include "automation/Driver.h"
#include "automation/ScriptRunner.h"
#include "engine/core/SceneManager.h"
#include "mainmenu/MAINMENU_Script.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

// The script's own waits decide how many frames run. Its first step sees the first scene already
// active, as a player sees it on screen. With a window, every frame is drawn and shown, and the
// screenshot step saves one of them.
int RunScript(GameRun& run) {
    const RunOptions& options = run.options();
    run.UseFixedStep();
    std::unique_ptr<engine::Window> window;
    if (!options.headless && !run.recording()) {
        window = WindowView::OpenGameWindow().window;
    }
    std::optional<WindowView> view;
    std::string shotPath, shotError;
    const auto windowFrame = [&] {
        view->PumpEvents();
        view->Clear();
        run.frame()();
        if (!shotPath.empty()) {
            view->SaveScreenshot(shotPath, &shotError);
            shotPath.clear();
        }
        window->Present(60);
    };
    automation::Driver driver(window != nullptr ? std::function<void()>(windowFrame) : run.frame(),
                              &run.store());
    if (window != nullptr) {
        view.emplace(run.context(), *window);
        driver.SetFrameCapture({[&](const std::string& path) { shotPath = path, shotError.clear(); },
                                [&] { return shotError; }});
    }
    // The main menu's state by name, for wait_state steps.
    driver.AddStateProbe("MAINMENU", [] {
        const MAINMENU_Script* menu = MAINMENU_Script::Find();
        return menu != nullptr ? std::string(MAINMENU_STATE_Name(menu->MainMenu_State)) : std::string();
    });
    constexpr int kSceneLoadFrames = 60;
    const std::string& scene = run.scene();
    try {
        driver.WaitUntil([&] { return engine::SceneManager::GetActiveScene().name() == scene; },
                         "scene \"" + scene + "\" to load", kSceneLoadFrames);
    } catch (const automation::DriverError& error) {
        return GameRun::Fail(error.what());
    }
    const auto result = automation::ScriptRunner::RunFile(driver, options.scriptPath, std::cout);
    std::cout.flush();
    if (!result.ok) {
        std::fprintf(stderr, "hollowrush: %s: %s\n", options.scriptPath.c_str(), result.failure.c_str());
        return 1;
    }
    return 0;
}
