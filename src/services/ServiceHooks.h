// Fills the game manager's hooks for the consent manager, game services and analytics.
#pragma once

#include "common/GameServices.h"

// The main menu and the first scene reach these modules through the hooks, which stay empty in
// tests that build neither.
void InstallServiceHooks(GameServices& services);
