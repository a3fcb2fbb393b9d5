// A small game scene for HUD tests: manager, a still controller, the camera rig and the stage HUD.
#pragma once

#include "automation/Driver.h"
#include "automation/game/RunSummary.h"
#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "content/hud/HudContent.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/SERVIVAL_WEAPON_UI_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Builds the same HUD scene before each test and takes it down afterwards. SetUp loads the data
// tables, makes the engine context, installs the fixture's own services, and then adds the camera
// rig, a disabled controller, the HUD and a driver that steps frames. Tests change the scene
// through StartGame, the panel or the driver, move time on with Frame or Frames, and read results
// back with Shown and TextOf. ALLDATA, Link_Script and INVENTORY_Script hold state outside the
// fixture, so TearDown clears them for the next test.
class HudFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;
    using State = GAMEPLAY_Script::GAMEPLAY_STATE;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    std::unique_ptr<automation::Driver> driver;
    // These three point at objects SetUp made or found in the scene. The fixture does not delete
    // them itself, and they must not be used once TearDown has reset the context.
    GAMEPLAY_Script* controller = nullptr;
    GAMECAMERA_Script* rig = nullptr;
    CONTROL_Panel_Script* panel = nullptr;

    void SetUp() override {
        ALLDATA::Clear();
        ALLDATA::SetResourceReader({});
        ALLDATA::SetAssetRoot(testsupport::AssetsDir());
        ALLDATA::Load_All();
        context = std::make_unique<engine::Context>();
        context->time.fixedFrameTime = kStep;
        context->random.Seed(7);
        engine::Screen::SetResolution(1280, 720);
        GameServices services;
        // Only addresses are handed over, so store, clock and device must outlive the installed
        // services. As fixture members they still exist when TearDown calls Link_Script::Reset.
        services.prefs = &store;
        services.clock = &clock;
        services.device = &device;
        Link_Script::Install(services);
        Game().Tutorial_Check[2] = 1;
        content::RegisterHudTemplates();

        rig = content::BuildCameraSet()->GetComponent<GAMECAMERA_Script>();
        engine::GameObject* owner = engine::GameObject::Create(GameplayNames::GamePlay_Script_OJ);
        controller = owner->AddComponent<GAMEPLAY_Script>();
        // The tests set the controller's state themselves; its own machine stays still.
        controller->SetEnabled(false);
        content::BuildStageHud();
        panel = engine::GameObject::Find(GameplayNames::Control_Panel)->GetComponent<CONTROL_Panel_Script>();
        driver = std::make_unique<automation::Driver>([this] { Frame(); }, &store);
        driver->AddStateProbe("game", [this] {
            return std::string(
                automation::RunSummary::State_Name(static_cast<int>(controller->GamePlay_State)));
        });
        Frame();
    }

    void TearDown() override {
        // The driver goes first because its callbacks use the context and the controller.
        driver.reset();
        Link_Script::Reset();
        context.reset();
        INVENTORY_Script::Clear();
        ALLDATA::Clear();
        ALLDATA::SetAssetRoot("assets");
    }

    void Frame() { context->RunFrame(kStep); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // The panel as the controller's set-up leaves it for a game of this mode.
    void StartGame(GAMEPLAY_MODE mode, State state = State::GAME_PLAY) {
        // Panel_Init runs with the mode already set. The state is written straight into the
        // controller, which is disabled and so does not move on from it by itself.
        Game().GamePlay_Mode = mode;
        panel->Panel_Init();
        controller->GamePlay_State = state;
    }

    static bool Shown(const std::string& name) {
        engine::GameObject* object = automation::Driver::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr && object->activeInHierarchy();
    }
    // A missing object fails the test here, while an object without a Text gives "<no label>" and
    // is left for the caller's comparison to catch.
    static std::string TextOf(const std::string& name) {
        engine::GameObject* object = automation::Driver::Find(name);
        EXPECT_NE(object, nullptr) << name;
        auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
        return label ? label->text : "<no label>";
    }

    Link_Script& Game() { return Link_Script::i(); }
};
