// The panels every scene can call up through the game manager: loading, spinner, reconnect pop-up.
#pragma once

namespace content {

// "100_Common_Prefab/Loading_Panel", "100_Common_Prefab/Loading_Rotation_UI_Panel",
// "0_MainMenu_Prefab/Networkerror_Popup_Panel" and "0_MainMenu_Prefab/No_Gold_Coin_Popup_Panel".
void RegisterCommonPanels();

}  // namespace content
