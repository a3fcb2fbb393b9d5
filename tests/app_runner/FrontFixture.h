// The whole game over a memory store with a touch driver, for the run's start and its way back.
#pragma once

#include "support/WholeGameFixture.h"

#include "engine/core/SceneManager.h"

#include <string>

class FrontFixture : public testsupport::WholeGameFixture {
protected:
    // A scene change behind the loading panel takes about a second of game time.
    static constexpr int kSceneChangeFrames = 600;

    void WaitForScene(const std::string& scene) {
        driver->WaitUntil([&] { return ActiveScene() == scene; }, "scene \"" + scene + "\"",
                          kSceneChangeFrames);
    }

    void OpenFrontMenu() {
        engine::SceneManager::LoadScene("0_MainMenu");
        WaitForScene("0_MainMenu");
        driver->WaitShown("Play_Button", 60);
    }
};
