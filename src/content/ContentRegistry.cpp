// Everything an editor would hold: the scenes and templates of the game, registered by name.
#include "content/ContentRegistry.h"

#include "content/ads/AdTemplates.h"
#include "content/common/CommonPanels.h"
#include "content/common/SoundManagerPrefab.h"
#include "content/demo/EngineDemoScene.h"
#include "content/effects/EffectTemplates.h"
#include "content/hud/HudContent.h"
#include "content/hud/HudSprites.h"
#include "content/mainmenu/AttendTemplates.h"
#include "content/mainmenu/LevelUpPackageTemplates.h"
#include "content/mainmenu/MainMenuScene.h"
#include "content/mainmenu/OfferPanelTemplates.h"
#include "content/mainmenu/QuestTemplates.h"
#include "content/mainmenu/ShopTemplates.h"
#include "content/mainmenu/StageSelectTemplates.h"
#include "content/mainmenu/TutorialTemplates.h"
#include "content/mainmenu/WeaponPanelTemplates.h"
#include "content/options/OptionsContent.h"
#include "content/results/ResultContent.h"
#include "content/sprites/GameSprites.h"
#include "content/stage_scenes/StageScenes.h"
#include "content/weapons/WeaponTemplates.h"
#include "content/zombies/ZombieTemplates.h"

namespace content {

void RegisterAll() {
    // First, so that every template and scene built later finds its sprites by name.
    RegisterGameSprites();
    RegisterHudSprites();
    RegisterSoundManagerPrefab();
    RegisterCommonPanels();
    RegisterHudTemplates();
    RegisterTutorialTemplates();
    RegisterStageSelectTemplates();
    RegisterQuestTemplates();
    RegisterAttendTemplates();
    RegisterLevelUpPackageTemplates();
    RegisterWeaponPanelTemplates();
    RegisterShopTemplates();
    RegisterOfferPanelTemplates();
    RegisterAdTemplates();
    RegisterConsentFormTemplate();
    RegisterOptionPanelTemplate();
    RegisterGameServiceScreens();
    RegisterTermsAgreementTemplate();
    RegisterZombieTemplates();
    RegisterWeaponTemplates();
    RegisterEffectTemplates();
    RegisterResultTemplates();
    RegisterStageScenes();
    menu::RegisterStartScenes();
    menu::RegisterMainMenuScene();
    RegisterEngineDemoScene();
    // Last: a stand-in fills only the main-menu template paths nothing above registered.
    menu::RegisterMainMenuStandIns();
}

}  // namespace content
