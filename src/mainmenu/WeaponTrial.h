// Starting a trial game with a gun from one of the menu's panels.
#pragma once

class WeaponTrial {
public:
    // The gun the trial scene arms, trial mode, and the main menu on to PLAY_GAME_INIT; false (and
    // nothing changed) outside the main menu.
    static bool Start(int Weapon_Index);
};
