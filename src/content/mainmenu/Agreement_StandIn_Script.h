// The terms agreement screen until the agreement manager is built: one OK that continues.
#pragma once

#include "engine/core/Behaviour.h"

#include <string_view>

class Agreement_StandIn_Script : public engine::Behaviour {
public:
    Agreement_StandIn_Script();

    void Button_Up_Event(std::string_view Button_OJ_Name);

private:
    bool agreed = false;
};
