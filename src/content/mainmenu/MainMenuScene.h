// The main-menu scene and its templates: the controller, title, top bar, main panel, quit panel.
#pragma once

#include "engine/core/GameObject.h"

namespace content::menu {

// The main panel (MAINMENU_UI_Script) with every object it refers to, hidden, under canvas.
engine::GameObject* BuildMainMenuPanel(engine::Transform* canvas);
// The whole scene; returns its canvas.
engine::GameObject* BuildMainMenu();
// Registers "0_MainMenu" and the quit panel's template.
void RegisterMainMenuScene();

// Registers a plain panel with a back button under each main-menu template path that no screen
// has registered yet. Runs after every other registration, so a real panel only has to register
// its own path.
void RegisterMainMenuStandIns();

// Registers the first scene, "Logo", the agreement screen (if none is registered) and the
// more-games view.
void RegisterStartScenes();

}  // namespace content::menu
