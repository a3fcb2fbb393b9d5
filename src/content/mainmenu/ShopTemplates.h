// The shop panel's template: the gold and coin tabs and pages, the free-gold button, the notices.
#pragma once

#include "common/TemplateFolders.h"

#include <string_view>

namespace content {

inline constexpr std::string_view kShopPanelTemplate =
    TemplateFolders::Path<TemplateFolders::MainMenu, "Shop_UI_Panel">;
// Offer slots of the coin page, records 51000 upward of the shop table.
inline constexpr int kShopCoinOffers = 6;

void RegisterShopTemplates();

}  // namespace content
