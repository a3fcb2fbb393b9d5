// The floating "-coins" or "+bullets" label of a bullet purchase; it removes itself after a while.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BULLET_BUY_NUM_Script : public engine::Behaviour {
public:
    float Auto_Destroy_Time = 5;
    engine::Ref<engine::Text> Num_Text;
    engine::Ref<engine::Image> Icon_Image;

protected:
    void Start() override;
};
