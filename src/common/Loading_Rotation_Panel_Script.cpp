// The spinner panel shown while the game waits for an outside service.
#include "common/Loading_Rotation_Panel_Script.h"

#include "engine/core/Time.h"

void Loading_Rotation_Panel_Script::Update() {
    if (engine::Transform* icon = Icon_Loading.Get()) {
        icon->Rotate({0, 0, Turn_Speed * engine::Time::deltaTime()});
    }
}
