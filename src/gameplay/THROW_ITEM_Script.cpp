// Something an enemy threw at the player: it flies straight on, can be shot down, and hurts on arrival.
#include "gameplay/THROW_ITEM_Script.h"

#include "common/GameTags.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/DAMAGE_EFFECT_STATE.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"

std::string THROW_ITEM_Script::Template_Path(int Index) {
    return std::string(Throw_Item_Folder) + std::to_string(Index);
}

void THROW_ITEM_Script::Awake() {
    if (engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
        GamePlay_Script = holder->GetComponent<::GAMEPLAY_Script>();
    }
}

void THROW_ITEM_Script::Thow_Item_Init(engine::Vector3 _Start_Vec, engine::Vector3 _Target_Vec,
                                       engine::Quaternion _Rotation, float _Damage, float _Now_HP) {
    Start_Vec = _Start_Vec;
    Target_Vec = _Target_Vec;
    Damage = _Damage;
    Now_HP = _Now_HP;
    Thow_Check = true;
    Destroy_Check = _Now_HP != 0;
    transform().SetPosition(_Start_Vec);
    transform().SetRotation(_Rotation);
}

void THROW_ITEM_Script::Update() {
    if (Finished_Check) {
        return;
    }
    Auto_Destroy_Time += GAMEPLAY_Script::Frame_Time();
    if (Auto_Destroy_Time >= Life_Time) {
        Finish();
        return;
    }
    const ::GAMEPLAY_Script* stage = GamePlay_Script.Get();
    if (!Thow_Check || stage == nullptr ||
        stage->GamePlay_State != GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY) {
        return;
    }
    // A throw at its own starting point has no direction; it hangs there until it expires.
    const engine::Vector3 direction = (Target_Vec - Start_Vec).normalized();
    transform().SetPosition(transform().position() + direction * (Fly_Speed * GAMEPLAY_Script::Frame_Time()));
}

void THROW_ITEM_Script::Minus_HP(float _Damage) {
    if (!Destroy_Check || Finished_Check) {
        return;
    }
    Now_HP -= _Damage;
    if (Now_HP <= 0) {
        Finish();
    }
}

void THROW_ITEM_Script::OnTriggerEnter(engine::Collider& other) {
    // Shot down earlier in this frame, the item is still there until the sweep but hurts no one.
    if (Finished_Check || !other.CompareTag(GameTags::Player)) {
        return;
    }
    if (::GAMEPLAY_Script* stage = GamePlay_Script.Get()) {
        stage->Player_HP_Minus(Damage, DAMAGE_EFFECT_STATE::THROW);
    }
    Finish();
}

void THROW_ITEM_Script::Finish() {
    Finished_Check = true;
    engine::Destroy(&gameObject());
}
