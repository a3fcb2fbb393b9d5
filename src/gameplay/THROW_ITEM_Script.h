// Something an enemy threw at the player: it flies straight on, can be shot down, and hurts on arrival.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

class GAMEPLAY_Script;

// Lives on the root of "10_Effect_Prefab/Emeny_Throw_0" (zombies) and "..._1" (bosses), whose trigger
// collider is tagged "Throw_Item" and carried by a kinematic Rigidbody so that it meets the
// player's static trigger.
class THROW_ITEM_Script : public engine::Behaviour {
public:
    static constexpr const char* Throw_Item_Folder =
        TemplateFolders::Path<TemplateFolders::Effect, "Emeny_Throw_">.data();
    // Seconds of frame time an item lives, in play or not.
    static constexpr float Life_Time = 5;
    // Scene units per second along the throw.
    static constexpr float Fly_Speed = 4;

    // "10_Effect_Prefab/Emeny_Throw_<Index>": 0 for zombies, 1 for bosses.
    static std::string Template_Path(int Index);

    engine::Ref<::GAMEPLAY_Script> GamePlay_Script;
    float Auto_Destroy_Time = 0;
    bool Thow_Check = false;
    bool Destroy_Check = false;
    engine::Vector3 Start_Vec;
    engine::Vector3 Target_Vec;
    float Damage = 0;
    float Now_HP = 0;

    void Thow_Item_Init(engine::Vector3 _Start_Vec, engine::Vector3 _Target_Vec, engine::Quaternion _Rotation,
                        float _Damage, float _Now_HP);
    void Minus_HP(float _Damage);
    // Set once the item is on its way out (shot down, arrived or expired); it then does nothing.
    bool Finished() const { return Finished_Check; }

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Finish();

    bool Finished_Check = false;
};
