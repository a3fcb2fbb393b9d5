// Plays one clip through its object's Sound_Event when the object starts: a blast, a hit, a spark.
#include "effect/Sound_Start_Script.h"

#include "effect/Sound_Event.h"
#include "engine/core/GameObject.h"

void Sound_Start_Script::Start() {
    if (Sound_Index >= 0) {
        gameObject().SendMessage(Sound_Event::One_Play_Message, Sound_Index);
    }
}
