// The game manager's scene change behind the loading panel, and template loading under the canvas.
#include "common/Link_Script.h"

#include "common/IPHONE_X_Script.h"
#include "common/LevelUp_Package_Panel_Base.h"
#include "common/Loading_Panel_Script.h"
#include "common/Loading_Rotation_Panel_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "common/TemplateFolders.h"
#include "common/Tutorial_Panel_Base.h"

#include "common/CommonNames.h"
#include "common/SceneNames.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <cmath>

namespace {

// Runs a scene change behind a progress text and builds the game's panels from templates under the
// canvas. Scene_Move starts the MoveScene coroutine, which loads the scene in the background,
// eases Loading_Value towards the load's progress and lets the scene start once that value reaches
// 1. The text reaches a loading panel only if one exists, so Loading_Panel_View(1) has to come
// before Scene_Move for the player to see it. The panel methods go through Prefab_Load, then
// PanelOf or Offer_Panel, and keep the result in a member of the manager.
std::string PercentText(float value) {
    // The cast drops the fraction: 0.456 gives "45%" and 0.999 gives "99%".
    return std::to_string(static_cast<int>(value * 100.0f)) + "%";
}

// The text is kept in the manager even when no panel exists. It is moved into the member first, so
// the panel must be given the member and not the emptied parameter.
void ShowProgress(Link_Script& self, std::string text) {
    self.Loading_Progress_Text = std::move(text);
    if (Loading_Panel_Script* panel = self.Loading_Panel_Script.Get()) {
        panel->Set_Progress_Text(self.Loading_Progress_Text);
    }
}

// Shows or hides the panel's object and draws it over its siblings.
void Front(engine::Component& panel, bool show) {
    panel.gameObject().SetActive(show);
    panel.transform().SetAsLastSibling();
}

// Turns a loaded template into its typed panel script. A null load passes through as null, and an
// object without the script is destroyed, so a caller gets either a usable panel or null with
// nothing left on the canvas.
template <class Panel>
Panel* PanelOf(engine::Transform* made, std::string_view name) {
    if (made == nullptr) {
        return nullptr;
    }
    Panel* panel = made->gameObject().GetComponent<Panel>();
    if (panel == nullptr) {
        engine::Log::Error(std::string(name) + " has no panel script; it is removed");
        engine::Destroy(&made->gameObject());
    }
    return panel;
}

}  // namespace

void Link_Script::Scene_Move(const std::string& Scene_Name) {
    Loading_Value = 0;
    ShowProgress(*this, "0%");
    engine::Log::Info("Scene_Name : " + Scene_Name);
    // The coroutine takes the name by value because it goes on running after this call returns,
    // when a reference to the caller's string could be dangling.
    StartCoroutine(MoveScene(this, Scene_Name));
}

engine::Coroutine Link_Script::MoveScene(Link_Script* self, std::string Scene_Name) {
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(Scene_Name);
    // Holds the loaded scene back, so that the switch waits for the displayed value and not just
    // for the load.
    operation->allowSceneActivation = false;
    self->Progress_Time = 0;
    co_await engine::NextFrame();
    while (true) {
        self->Progress_Time += engine::Time::deltaTime();
        const float p = operation->progress();
        // Progress_Time doubles as the blend factor, so the easing speeds up as time passes. With
        // p at 0.5 and frames of 0.1 s, the value goes from 0 to 0.05 (factor 0.1), then to 0.14
        // (factor 0.2). After a full second the factor stays at 1 and Lerp gives its target, which
        // is what lets the exact comparison with 1.0f below succeed.
        const float factor = engine::Mathf::Clamp01(self->Progress_Time);
        // From 0.9 on the load counts as finished, and the display heads for 1 instead of the
        // reported progress.
        if (p >= 0.9f) {
            self->Loading_Value = engine::Mathf::Lerp(self->Loading_Value, 1.0f, factor);
            ShowProgress(*self, PercentText(self->Loading_Value));
            // The second condition makes this block run once, although the loop keeps turning
            // until the operation is done. Looping audio is stopped just before the switch, except
            // on the way to the main menu.
            if (self->Loading_Value == 1.0f && !operation->allowSceneActivation) {
                if (Scene_Name != SceneNames::MainMenu && self->services.stopLoopingAudio) {
                    self->services.stopLoopingAudio();
                }
                operation->allowSceneActivation = true;
            }
        } else {
            self->Loading_Value = engine::Mathf::Lerp(self->Loading_Value, p, factor);
            ShowProgress(*self, PercentText(self->Loading_Value));
            // The display has caught up with the load, so the timer restarts and the next stretch
            // eases in from a small factor again.
            if (self->Loading_Value >= p) {
                self->Progress_Time = 0;
            }
        }
        if (operation->isDone()) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Returns the placed object, or null if the template could not be made. Showing it and ordering it
// among its siblings is left to the caller.
engine::Transform* Link_Script::Prefab_Load(std::string_view path, std::string_view Prefab_Name) {
    engine::GameObject* canvas = engine::GameObject::Find(CommonNames::Canvas);
    // The two parts are joined without a separator, so the path has to end with its own.
    const std::string resource = std::string(path) + std::string(Prefab_Name);
    // Made at the root first so that its own size is what it was authored with; parenting under
    // the canvas would otherwise change it.
    engine::GameObject* made = engine::Resources::Instantiate(resource);
    if (made == nullptr) {
        return nullptr;
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(&made->transform());
    const engine::Vector2 size = rect != nullptr ? rect->sizeDelta() : engine::Vector2{};
    if (canvas != nullptr) {
        made->transform().SetParent(&canvas->transform(), false);
    }
    if (canvas == nullptr) {
        engine::Log::Error("no \"Canvas\" for " + resource + "; it stays at the scene root");
    }
    engine::Transform& placed = made->transform();
    // Position and scale from the template are overwritten here; only the size read before
    // parenting is put back.
    placed.SetLocalPosition({0, 0, 0});
    placed.SetLocalScale({1, 1, 1});
    if (rect != nullptr) {
        rect->SetSizeDelta(size);
    }
    // Runs last, when the panel already has its final parent, position and size.
    if (IPHONE_X_Script* notch = made->GetComponent<IPHONE_X_Script>()) {
        notch->IPhoneX_Screen_Check();
    }
    return &placed;
}

namespace {

// An offer panel made anew, shown in front and initialised by its message.
engine::GameObject* Offer_Panel(Link_Script& link, std::string_view name, std::string_view message,
                                const engine::MessageArg& argument) {
    engine::Transform* made = link.Prefab_Load(TemplateFolders::MainMenu, name);
    if (made == nullptr) {
        return nullptr;
    }
    // The panel is active and in front before the message goes out. If nothing answers, that is
    // only logged, and the panel still stays up and is returned.
    made->gameObject().SetActive(true);
    made->SetAsLastSibling();
    if (made->gameObject().SendMessage(message, argument) == 0) {
        engine::Log::Warning(std::string(name) + " does not answer " + std::string(message));
    }
    return &made->gameObject();
}

}  // namespace

void Link_Script::EventSystem_DPI_Init() {
    // Screen density in dots per inch; 0.5 cm is 0.5 / 2.54 inch.
    engine::EventSystem::Current().pixelDragThreshold =
        static_cast<int>(engine::Screen::dpi() * 0.5f / 2.54f);
}

void Link_Script::Package_UI_Panel_View(int Complete_Check) {
    Package_UI_Panel_Script =
        Offer_Panel(*this, CommonNames::Package_UI_Panel, CommonNames::Package_UI_Panel_Init, Complete_Check);
}

void Link_Script::Special_Weapon_UI_Panel_View() {
    Special_Weapon_UI_Panel_Script =
        Offer_Panel(*this, CommonNames::Special_UI_Panel, CommonNames::Special_Weapon_UI_Init, {});
}

void Link_Script::Loading_Panel_View(int View_Check) {
    // The panel is made on first use, even if that call asks to hide it, and reused afterwards. A
    // failed load leaves the member null, so the next call tries again.
    if (!Loading_Panel_Script) {
        Loading_Panel_Script = PanelOf<::Loading_Panel_Script>(
            Prefab_Load(TemplateFolders::Common, CommonNames::Loading_Panel), CommonNames::Loading_Panel);
    }
    // The leading :: names the class, because inside the manager the plain name means the member.
    if (::Loading_Panel_Script* panel = Loading_Panel_Script.Get()) {
        // Only 1 shows the panel; any other value hides it.
        Front(*panel, View_Check == 1);
    }
}

void Link_Script::Loading_Rotation_Panel_View() {
    // A spinner that is already up is kept, so repeated calls do not stack and a single
    // Loading_Rotation_Panel_Off removes it.
    if (Loading_Rotation_Panel_Script) {
        return;
    }
    Loading_Rotation_Panel_Script = PanelOf<::Loading_Rotation_Panel_Script>(
        Prefab_Load(TemplateFolders::Common, CommonNames::Loading_Rotation_UI_Panel),
        CommonNames::Loading_Rotation_UI_Panel);
}

void Link_Script::Loading_Rotation_Panel_Off() {
    if (::Loading_Rotation_Panel_Script* spinner = Loading_Rotation_Panel_Script.Get()) {
        engine::Destroy(&spinner->gameObject());
    }
    // The object itself goes at the end of the frame; clearing the reference now lets a later call
    // in the same frame make a new spinner.
    Loading_Rotation_Panel_Script.Reset();
}

void Link_Script::Network_ReConnect_Popup() {
    Network_ReConnect_Popup_Script = PanelOf<NOTE_POPUP_Panel_Script>(
        Prefab_Load(TemplateFolders::MainMenu, CommonNames::Networkerror_Popup_Panel),
        CommonNames::Networkerror_Popup_Panel);
    if (NOTE_POPUP_Panel_Script* popup = Network_ReConnect_Popup_Script.Get()) {
        // With no target, "Yes" has nobody to tell, and each answer just closes the pop-up.
        popup->SendMessage_Transform.Reset();
        Front(*popup, true);
    }
}

void Link_Script::Tutorial_U_Popup(int Tutorial_Index) {
    if (!Tutorial_UI_Script) {
        Tutorial_UI_Script = PanelOf<Tutorial_Panel_Base>(
            Prefab_Load(TemplateFolders::MainMenu, CommonNames::Tutorial_UI_Panel),
            CommonNames::Tutorial_UI_Panel);
        // Panel_View(1) is sent only to a newly made panel; a reused one is just brought to the
        // front and given the new index.
        if (Tutorial_Panel_Base* made = Tutorial_UI_Script.Get()) {
            made->Panel_View(1);
        }
    }
    if (Tutorial_Panel_Base* panel = Tutorial_UI_Script.Get()) {
        panel->Panel_View_SetAsLastSibling();
        panel->Tutorial_Panel_Index(Tutorial_Index);
    }
}

void Link_Script::LevelUp_Package_UI_Panel_View() {
    if (!LevelUp_Package_UI_Panel_Script) {
        LevelUp_Package_UI_Panel_Script = PanelOf<LevelUp_Package_Panel_Base>(
            Prefab_Load(TemplateFolders::MainMenu, CommonNames::LevelUp_Package_UI_Panel),
            CommonNames::LevelUp_Package_UI_Panel);
    }
    if (LevelUp_Package_Panel_Base* panel = LevelUp_Package_UI_Panel_Script.Get()) {
        // Unlike the tutorial panel, this one is shown and initialised again on each call, whether
        // new or reused.
        panel->Panel_View(1);
        panel->transform().SetAsLastSibling();
        panel->Package_UI_Init(3);
    }
}
