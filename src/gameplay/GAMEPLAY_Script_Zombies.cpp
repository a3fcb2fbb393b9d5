// The game controller's zombie making: the object from its template, its numbers, its start.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/ALLDATA.h"
#include "common/Link_Script.h"
#include "common/TemplateFolders.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "gameplay/ZOMBIE_Script.h"

namespace {

constexpr int kFirstBoss = 34000;
// Boss kinds are consecutive numbers from kFirstBoss, 34000 to 34002.
constexpr int kBossKinds = 3;
constexpr int kEarlyStages = 10;

}  // namespace

// Templates are named by the bare kind number, so a new kind needs one under that number. Null
// means nothing could be instantiated.
engine::GameObject* GAMEPLAY_Script::Instantiate_Zombie_OJ(const std::string& Object_Name, int Zombie_Index) {
    engine::GameObject* made =
        engine::Resources::Instantiate(std::string(TemplateFolders::Char) + std::to_string(Zombie_Index));
    if (made == nullptr) {
        return nullptr;
    }
    made->SetName(Object_Name);
    made->transform().SetParent(nullptr);
    return made;
}

void GAMEPLAY_Script::Give_Zombie_Values(ZOMBIE_Script& zombie, int Id, int Kind, int Level,
                                         bool Early_Reduction) {
    // at() throws for an unknown kind, so both makers check the table before they call this.
    const ALLDATA::ZOMBIE_DATA_CLASS& data = ALLDATA::ZOMBIE_DATA.at(Kind);
    zombie.Zombie_Name = std::to_string(Id);
    zombie.Zombie_ID = Id;
    zombie.Zombie_Index = Kind;
    zombie.Zombie_OJ_Type = data.OJ_Type;
    zombie.Zombie_Sex = data.Sex;
    zombie.Zombie_Atk_Type = static_cast<ZOMBIE_Script::ZOMBIE_ATK_TYPE>(data.Atk_Type);
    zombie.Zombie_Atk_Distance = data.Atk_Distance;
    zombie.Zombie_Level = Level;
    // Level 1 has the table's value, and each level adds a tenth of it: level 11 doubles the
    // health. Power grows by a fifth a level and doubles at level 6.
    float hp = data.HP + data.HP * static_cast<float>(Level - 1) * 0.1f;
    const int stage = Link_Script::i().Select_Stage_Index;
    // Early stages soften health only, not power: stage 1 gives 50%, stage 10 gives 95%, stage 11
    // the full value.
    if (Early_Reduction && stage >= 1 && stage <= kEarlyStages) {
        hp *= 0.5f + 0.05f * static_cast<float>(stage - 1);
    }
    zombie.Zombie_NOW_HP = zombie.Zombie_MAX_HP = hp;
    zombie.Zombie_Power = data.Power + data.Power * static_cast<float>(Level - 1) * 0.2f;
    // The table holds speed and attack delay in hundredths, so 150 becomes 1.5.
    zombie.Zombie_Move_Speed = static_cast<float>(data.Speed) * 0.01f;
    zombie.Atk_Delay = static_cast<float>(data.Atk_Delay) * 0.01f;
    zombie.Animator_Idel_Index = data.Animator_Idel_Index;
    zombie.Animator_Move_Index = data.Animator_Move_Index;
    zombie.Animator_Atk_Index = data.Animator_Atk_Index;
}

bool GAMEPLAY_Script::Make_Zombie() {
    const Link_Script& link = Link_Script::i();
    // The counter moves on only after success, so a failed attempt leaves its number for the next
    // zombie.
    const int id = Zombie_ID_Count;
    const int kind = Draw_Zombie_Kind();
    if (!ALLDATA::ZOMBIE_DATA.contains(kind)) {
        engine::Log::Error("zombie kind " + std::to_string(kind) + " is not in the zombie table");
        return false;
    }
    engine::GameObject* made = Instantiate_Zombie_OJ(std::to_string(id), kind);
    ZOMBIE_Script* zombie = made != nullptr ? made->GetComponent<ZOMBIE_Script>() : nullptr;
    if (zombie == nullptr) {
        engine::Log::Error("the template of zombie kind " + std::to_string(kind) + " has no ZOMBIE_Script");
        return false;
    }
    // Bonus zombies stay at level 1.
    int level = 1;
    if (link.GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL) {
        level = Wave_NOW;
    } else if (link.GamePlay_Mode != GAMEPLAY_MODE::BONUS) {
        level = link.Select_Stage_Index;
    }
    // Entered only past both failure exits, so a failed zombie never takes up room in the live
    // count.
    Zombie_Script[id] = zombie;
    // Only stage games get the early reduction; a trial of the same stage has full health. The
    // values are filled in before Zombie_Init runs.
    Give_Zombie_Values(*zombie, id, kind, level, link.GamePlay_Mode == GAMEPLAY_MODE::STAGE);
    zombie->Zombie_Init();
    zombie->Respawn_Init(Wave_NOW - 1);
    zombie->Animator_Speed_Init(1);
    zombie->Navi_Mesh_Speed_Init(ZOMBIE_Script::ZOMBIE_MOVE_SPEED_STATE::NORMAL);
    Zombie_ID_Count += 1;
    return true;
}

bool GAMEPLAY_Script::Make_Boss() {
    const Link_Script& link = Link_Script::i();
    const int id = Zombie_ID_Count;
    // The three bosses take turns by area: area 1 gives 34000, area 3 gives 34002, area 4 starts
    // again at 34000. The added kBossKinds keeps an area below 1 in range.
    const int kind = kFirstBoss + ((link.Select_Area_Index - 1) % kBossKinds + kBossKinds) % kBossKinds;
    if (!ALLDATA::ZOMBIE_DATA.contains(kind)) {
        engine::Log::Error("boss kind " + std::to_string(kind) + " is not in the zombie table");
        return false;
    }
    engine::GameObject* made = Instantiate_Zombie_OJ(std::to_string(id), kind);
    ZOMBIE_Script* boss = made != nullptr ? made->GetComponent<ZOMBIE_Script>() : nullptr;
    if (boss == nullptr) {
        engine::Log::Error("the template of boss kind " + std::to_string(kind) + " has no ZOMBIE_Script");
        return false;
    }
    Zombie_Script[id] = boss;
    // Bosses keep their full health even in the early stages.
    Give_Zombie_Values(*boss, id, kind, link.Select_Stage_Index, false);
    // Every boss fights the same way whatever its record says: it walks up, and its animation
    // variants are fixed.
    boss->Zombie_OJ_Type = ZOMBIE_Script::Boss_OJ_Type;
    boss->Zombie_Sex = ZOMBIE_Script::Boss_Sex;
    boss->Zombie_Atk_Type = ZOMBIE_Script::ZOMBIE_ATK_TYPE::APPROACH;
    boss->Animator_Idel_Index = 1;
    boss->Animator_Move_Index = 1;
    boss->Animator_Atk_Index = 2;
    // Runs after the fixed values above, which in turn must follow Give_Zombie_Values, as that
    // writes the same fields from the table.
    boss->Zombie_Init();
    boss->Respawn_Init(ZOMBIE_Script::Boss_Wave);
    boss->Animator_Speed_Init(1);
    boss->Navi_Mesh_Speed_Init(ZOMBIE_Script::ZOMBIE_MOVE_SPEED_STATE::NORMAL);
    Zombie_ID_Count += 1;
    return true;
}

void GAMEPLAY_Script::Zombie_Stop_All(bool Stop_Check) {
    for (const auto& [id, zombie] : Zombie_Script) {
        // An entry whose zombie is gone yields null and is skipped; the map itself is left
        // unchanged.
        if (ZOMBIE_Script* live = zombie.Get()) {
            live->Zombie_Stop_Init(Stop_Check);
        }
    }
}
