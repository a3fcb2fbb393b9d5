// A whole game over a memory store, stage scenes loaded as the menu loads them, and a touch driver.
#pragma once

#include "support/WholeGameFixture.h"

#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

class ScenarioFixture : public testsupport::WholeGameFixture {};
