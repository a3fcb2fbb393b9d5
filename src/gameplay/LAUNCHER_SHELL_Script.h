// A launcher shell or rocket: thrust along its nose, then one blast on its first solid contact.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/SHELL_KIND_STATE.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class GAMEPLAY_Script;

// Lives on the root of "10_Effect_Prefab/Launcher_Shell_OJ" and "10_Effect_Prefab/RPG_Rocket_OJ",
// next to the shell's dynamic Rigidbody and its solid collider.
class LAUNCHER_SHELL_Script : public engine::Behaviour {
public:
    // One blast damages each enemy once, however many of its parts lie in the radius.
    struct ONE_CHECK_CLASS {
        std::string OJ_Name;
    };

    static constexpr const char* Launcher_Shell_Path =
        TemplateFolders::Path<TemplateFolders::Effect, "Launcher_Shell_OJ">.data();
    static constexpr const char* Rocket_Path =
        TemplateFolders::Path<TemplateFolders::Effect, "RPG_Rocket_OJ">.data();
    static constexpr const char* Explosion_Path =
        TemplateFolders::Path<TemplateFolders::Effect, "Launcher_Shell_Explosion">.data();
    // Seconds of game time before a shell that hit nothing disappears.
    static constexpr float Life_Time = 5;
    static constexpr float Launcher_Blast_Radius = 3;
    static constexpr float Rocket_Blast_Radius = 4;
    // Impulse at the centre of a blast for loose props (enemies throw their own ragdolls).
    static constexpr float Prop_Blast_Impulse = 8;
    static constexpr float Prop_Blast_Upwards = 0.5f;

    engine::Ref<::GAMEPLAY_Script> GamePlay_Script;
    // Newtons of thrust along the shell's forward axis; 0 lets it fall.
    float Move_Speed = 0;
    engine::Ref<engine::Rigidbody> Rigid_Body;
    SHELL_KIND_STATE Shell_Kind_State = SHELL_KIND_STATE::LAUNCHER;
    // Enemies already damaged by this blast, by Zombie_Name.
    std::map<std::string, ONE_CHECK_CLASS, std::less<>> One_Check;
    // What the blast found, in the order the physics query gave it.
    std::vector<engine::Ref<engine::Collider>> Hit_Colliders;

    void Launcher_Shell_Init(SHELL_KIND_STATE _Shell_Kind_State, engine::Vector3 Start_Pos,
                             engine::Quaternion Start_Rotation, float _Move_Speed);
    float Blast_Radius() const;
    // Set once the shell has burst; it does nothing more until it is gone.
    bool Exploded() const { return Exploded_Check; }

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Thrust();
    void Sweep_Throw_Items();
    void Throw_Item_Touch(engine::Collider& other);
    void Blast(engine::Vector3 Contact_Pos);
    void Blast_Hit(engine::Collider& hit);
    void Enemy_Hit(engine::Collider& hit);
    void Push_Prop(engine::Collider& hit);
    float Shot_ATK(bool& Critical_Check);
    static void Explosion_Make(engine::Vector3 Pos);

    bool Exploded_Check = false;
    // Where the shell was at the last update, for the sweep of its path.
    engine::Vector3 Last_Pos;
};
