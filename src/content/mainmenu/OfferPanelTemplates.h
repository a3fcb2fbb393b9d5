// The panels that present the two reward guns: the special weapon and the starter package's gun.
#pragma once

#include "common/TemplateFolders.h"

#include <string_view>

namespace content {

inline constexpr std::string_view kSpecialPanelTemplate =
    TemplateFolders::Path<TemplateFolders::MainMenu, "Special_UI_Panel">;
inline constexpr std::string_view kPackagePanelTemplate =
    TemplateFolders::Path<TemplateFolders::MainMenu, "Package_UI_Panel">;

void RegisterOfferPanelTemplates();

}  // namespace content
