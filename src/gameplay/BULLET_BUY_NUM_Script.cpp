// The floating bullet-purchase label removes itself a fixed time after it appears.
#include "gameplay/BULLET_BUY_NUM_Script.h"

#include "engine/core/GameObject.h"

void BULLET_BUY_NUM_Script::Start() {
    engine::Destroy(&gameObject(), Auto_Destroy_Time);
}
