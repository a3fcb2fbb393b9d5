// Invariants over every weapon row: the model exists, is named by its key, and has the parts and clips
// its kind needs, with the clip lengths the table's speeds are tuned against; the stage's weapon set.
#include "WeaponFixture.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Resources.h"

#include <cmath>
#include <map>

namespace {

// Full reload from empty in seconds, as the weapon table gives it for the magazine weapons.
const std::map<int, float> kMagazineReloadSeconds = {
    {10000, 1.6f}, {12000, 1.8f}, {12100, 2.4f}, {13000, 2.2f}, {13100, 2.2f},
    {13200, 2.2f}, {13300, 2.4f}, {15000, 2.6f}, {15100, 2.8f}, {15200, 3.1f},
    {17000, 4.4f}, {19001, 2.5f}, {19002, 1.8f}, {19003, 1.1f}, {19004, 1.8f},
};

// Gives the clip names a row's model must have, each with its length in seconds at speed 1. A
// length of 0 means "must exist, any length", since the caller compares only lengths above zero.
// The grenade is told apart by its index and returns early, then the reload kind decides, then the
// name M249; whatever is left needs a plain "Reload".
std::vector<std::pair<std::string, float>> ClipsOfKind(const ALLDATA::WEAPON_DATA_CLASS& record) {
    if (record.Weapon_Index == Link_Script::Grenade_Index) {
        return {{"Grenade_Shot", 0}};
    }
    std::vector<std::pair<std::string, float>> clips = {{"Ready", 0}, {"Fire", 0}};
    if (record.Weapon_Reload_Kind == "REVOLVER") {
        clips.insert(clips.end(), {{"Reload_Start", 0.8f}, {"Reload_End", 0.5f}});
        // One clip per cartridge, named "Reload_1" to "Reload_6", so a partial reload can play
        // just the ones it needs.
        for (int n = 1; n <= 6; ++n) {
            clips.emplace_back("Reload_" + std::to_string(n), 0.45f);
        }
    } else if (record.Weapon_Reload_Kind == "PUMPSHOTGUN") {
        clips.insert(clips.end(), {{"Reload_Start", 0.5f}, {"Reload", 0.5f}, {"Reload_End", 0.6f}});
    } else if (record.Weapon_Reload_Kind == "THUMPER") {
        clips.insert(clips.end(), {{"Reload_1", 1.4f}, {"Reload_2", 2.0f}});
    } else if (record.Weapon_Name == "M249") {
        clips.insert(clips.end(), {{"Reload_1", 4.0f}, {"Reload_2", 3.0f}});
    } else {
        // No length is set here because the magazine weapons are checked as played time, clip
        // length over Speed_Reload, against kMagazineReloadSeconds.
        clips.emplace_back("Reload", 0);
    }
    return clips;
}

// Searches depth first and stops at the first match. The root's own name is not compared, so a
// track naming the root itself counts as missing.
bool HasPart(const engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.GetChildren()) {
        if (child->gameObject().name() == name || HasPart(*child, name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST_F(WeaponFixture, EveryWeaponRowHasAModelWithThePartsAndClipsOfItsKind) {
    // Pins the row count, so that a row dropped from the table fails here instead of quietly
    // shortening the loop.
    ASSERT_EQ(ALLDATA::WEAPON_DATA.size(), 21u);
    for (const auto& [key, record] : ALLDATA::WEAPON_DATA) {
        SCOPED_TRACE(record.Weapon_Name);
        const std::string path = content::WeaponTemplatePath(key);
        // Fatal checks are used where later lines depend on the result: without a template there
        // is no model, and without a model or its components the rest would read through null.
        ASSERT_TRUE(engine::Resources::HasTemplate(path)) << path;
        engine::GameObject* model = engine::Resources::Instantiate(path);
        ASSERT_NE(model, nullptr);
        // The name has to be the bare key, because the weapon set test below turns it back into a
        // number with std::stoi.
        EXPECT_EQ(model->name(), std::to_string(key));
        auto* weapon = model->GetComponent<WEAPON_Script>();
        auto* clips = model->GetComponent<engine::ClipPlayer>();
        ASSERT_NE(weapon, nullptr);
        ASSERT_NE(clips, nullptr);

        if (key != Link_Script::Grenade_Index) {
            EXPECT_TRUE(weapon->Shot_Start_Transform) << "muzzle point";
        }
        for (const auto& [name, length] : ClipsOfKind(record)) {
            ASSERT_TRUE(clips->HasClip(name)) << name;
            if (length > 0) {
                EXPECT_FLOAT_EQ((*clips)[name].length, length) << name;
            }
            // Every key of a clip moves a part that is there.
            auto motion = std::dynamic_pointer_cast<const engine::AnimationClip>((*clips)[name].motion);
            // The cast gives null when the clip has no motion or one of another type, so this
            // check also guards the tracks() calls that follow.
            ASSERT_NE(motion, nullptr) << name;
            EXPECT_FALSE(motion->tracks().empty()) << name;
            for (const auto& track : motion->tracks()) {
                EXPECT_TRUE(HasPart(model->transform(), track.bone))
                    << name << " moves missing " << track.bone;
            }
        }
        // Dividing by the row's Speed_Reload turns clip length into seconds as played. For key
        // 13000 the result has to lie between 2.1 and 2.3, so changing the clip or the speed alone
        // fails the test.
        if (auto reload = kMagazineReloadSeconds.find(key); reload != kMagazineReloadSeconds.end()) {
            EXPECT_NEAR((*clips)["Reload"].length / record.Speed_Reload, reload->second, 0.1f);
        }

        // From here on the special parts are checked both ways: present on the kind that uses them
        // and absent on the others.
        const bool revolver = record.Weapon_Reload_Kind == "REVOLVER";
        for (const auto& bullet : weapon->Revolver_Bullet) {
            EXPECT_EQ(static_cast<bool>(bullet), revolver);
        }
        EXPECT_EQ(static_cast<bool>(weapon->Revolver_ShellPos), revolver);
        EXPECT_EQ(!weapon->Revolver_Shell.empty(), revolver);
        // The shell field holds a template path, so being non-empty is not enough: the path must
        // also be registered.
        if (revolver) {
            EXPECT_TRUE(engine::Resources::HasTemplate(weapon->Revolver_Shell));
        }
        EXPECT_EQ(static_cast<bool>(weapon->PumpShotGun_Hand_Shell),
                  record.Weapon_Reload_Kind == "PUMPSHOTGUN");
        for (const auto& bullet : weapon->HMG_Bullet) {
            EXPECT_EQ(static_cast<bool>(bullet), record.Weapon_Name == "M249");
        }
        EXPECT_EQ(static_cast<bool>(weapon->MiniGun_Barrels), record.Weapon_Name == "M134");
        EXPECT_EQ(static_cast<bool>(weapon->RPG_Bullet), record.Weapon_Name == "ROCKET");
        engine::Destroy(model);
    }
    // The models were destroyed inside the loop; one frame lets the engine deal with that before
    // the test ends.
    Frame();
}

TEST_F(WeaponFixture, ClipsEndingAtRestLeaveTheModelAtRest) {
    // Fire and the plain reload are played again and again; a part that did not come back would
    // creep with every shot.
    for (const int key : {10000, 12100, 13000, 14000, 15100, 17000, 19001}) {
        WEAPON_Script* weapon = Weapon(key, 100, 100);
        SCOPED_TRACE(weapon->Weapon_Name);
        // Positions are stored by part name, so the comparison expects parts of one model that
        // share a name to rest at the same place.
        std::map<std::string, engine::Vector3> rest;
        for (engine::Transform* part :
             weapon->gameObject().GetComponentsInChildren<engine::Transform>(true)) {
            rest[part->gameObject().name()] = part->localPosition();
        }
        weapon->Weapon_Shot_Ani();
        RunUntil([&] { return !weapon->Animation_isPlaying(); }, 2);
        for (engine::Transform* part :
             weapon->gameObject().GetComponentsInChildren<engine::Transform>(true)) {
            // The weapon's own transform is left out; the check is about the parts below it.
            if (part != &weapon->transform()) {
                EXPECT_LT((part->localPosition() - rest[part->gameObject().name()]).magnitude(), 1e-4f)
                    << part->gameObject().name();
            }
        }
        // Hidden before the next pass, so the weapons of earlier passes are not left showing.
        weapon->gameObject().SetActive(false);
    }
}

TEST_F(WeaponFixture, WeaponSetHoldsEveryModelHiddenUnderTheWeaponCamera) {
    const content::WeaponSet set = content::BuildWeaponSet(&rig->gameObject());
    ASSERT_NE(set.root, nullptr);
    EXPECT_EQ(set.root->transform().parent(), &rig->Weapon_Camera->transform());
    ASSERT_EQ(set.weapons.size(), 21u);
    for (engine::GameObject* weapon : set.weapons) {
        const int key = std::stoi(weapon->name());
        EXPECT_FALSE(weapon->activeSelf()) << key;
        EXPECT_EQ(weapon->transform().localPosition(), Record(key).Normal_Position) << key;
    }
    // Hidden weapons stay out of the scene's look-ups until the stage shows one.
    EXPECT_EQ(engine::GameObject::Find("13000"), nullptr);
    // Slot 4 must hold key 13000, so this test also depends on the order in which the set is
    // built.
    set.weapons[4]->GetComponent<WEAPON_Script>()->Weapon_View(true);
    EXPECT_EQ(engine::GameObject::Find("13000"), set.weapons[4]);
}
