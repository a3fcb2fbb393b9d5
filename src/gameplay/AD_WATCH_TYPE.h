// What a watch-an-advertisement offer is for; the offer panel words its note by it.
#pragma once

// Compared as ints by the offer panel; keep the numbers.
enum class AD_WATCH_TYPE {
    MAINMENU_FREE_GOLD = 0,
    SHOP_FREE_GOLD = 1,
    LEVEL_UP = 2,
    RESULT_PANEL = 3,
    GRENADE = 4
};
