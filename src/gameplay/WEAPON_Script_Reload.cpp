// The weapon actor's reloads: the starter for each reload kind and their timed sequences.
#include "gameplay/WEAPON_Script.h"

#include "engine/core/Resources.h"

#include <utility>

namespace {

constexpr std::string_view kMagazineKind = "MAGAZINE";
constexpr std::string_view kRevolverKind = "REVOLVER";
constexpr std::string_view kPumpShotGunKind = "PUMPSHOTGUN";
constexpr std::string_view kThumperKind = "THUMPER";

// The revolver's clip for each cartridge count before loading the next one: the hand reaches the
// chamber that the cylinder has turned to the loading gate.
std::string Revolver_Load_Clip(int count) {
    static constexpr int kClip[] = {5, 6, 3, 4, 2, 1};
    return WEAPON_Script::Ani_Reload_N(kClip[count]);
}

}  // namespace

void WEAPON_Script::Reload_Start_Operation() {
    if (Reload_State != RELOAD_STATE::RELOAD_START) {
        return;
    }
    // The four starters each answer to their own reload kind only; any other kind waits.
    const std::string_view kind = Weapon_Reload_Kind;
    if (kind != kMagazineKind && kind != kRevolverKind && kind != kPumpShotGunKind && kind != kThumperKind) {
        return;
    }
    Reload_State = RELOAD_STATE::RELOADING;
    ReloadIng_Check = true;
    if (kind == kMagazineKind) {
        if (Weapon_Name == HMG_Name) {
            Start_Reload(HMG_Reload_IEnumerator());
        } else if (Weapon_Name == RPG_Name) {
            Start_Reload(RPG_Reload_IEnumerator());
        } else {
            Start_Reload(Magazine_Reload_IEnumerator());
        }
    } else if (kind == kRevolverKind) {
        Revolver_Bullet_OJ_Init(Revolver_Now_Bullet);
        Start_Reload(Revolver_Reload_IEnumerator());
    } else if (kind == kPumpShotGunKind) {
        Start_Reload(PumpShotGun_Reload_IEnumerator());
    } else {
        Start_Reload(Thumper_Reload_IEnumerator());
    }
}

void WEAPON_Script::Start_Reload(engine::Coroutine routine) {
    // The handle is taken before the sequence's first step runs, so a sequence that ends at once
    // clears a handle that is already its own.
    Reload_Coroutine = {};
    const engine::CoroutineHandle handle = StartCoroutine(std::move(routine));
    if (Reload_State == RELOAD_STATE::RELOADING) {
        Reload_Coroutine = handle;
    }
}

void WEAPON_Script::Reload_Cancel() {
    if (Reload_Coroutine.id != 0) {
        StopCoroutine(Reload_Coroutine);
        Reload_Coroutine = {};
    }
    if (Reload_State == RELOAD_STATE::RELOADING) {
        Reload_State = RELOAD_STATE::IDLE;
    }
    ReloadIng_Check = false;
    Show(PumpShotGun_Hand_Shell, false);
    if (engine::ClipPlayer* clips = Clips()) {
        clips->Stop();
    }
}

void WEAPON_Script::Eject_Revolver_Shells(int count) {
    const engine::Transform* at = Revolver_ShellPos.Get();
    if (at == nullptr || Revolver_Shell.empty()) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Spent cases fall in the world, not with the weapon that turns with the view.
        if (engine::GameObject* shell = engine::Resources::Instantiate(Revolver_Shell)) {
            shell->transform().SetPosition(at->position());
            shell->transform().SetRotation(at->rotation());
        }
    }
}

engine::Coroutine WEAPON_Script::Magazine_Reload_IEnumerator() {
    Reload_Animation_Play(Ani_Reload);
    co_await engine::Wait(Animation_Length(Ani_Reload));
    Magazine_Reload_Init();
    Reload_State = RELOAD_STATE::RELOAD_END;
    Reload_Coroutine = {};
}

engine::Coroutine WEAPON_Script::HMG_Reload_IEnumerator() {
    // The short clip only threads a short belt: a reserve that cannot fill the box.
    const std::string clip = Ani_Reload_N(Totoal_Bullet <= 6 ? 2 : 1);
    Reload_Animation_Play(clip);
    co_await engine::Wait(0.3f * Animation_Length(clip));
    Magazine_Reload_Init();
    for (const auto& bullet : HMG_Bullet) {
        Show(bullet, true);
    }
    co_await engine::Wait(0.8f * Animation_Length(clip));
    Reload_State = RELOAD_STATE::RELOAD_END;
    Reload_Coroutine = {};
}

engine::Coroutine WEAPON_Script::RPG_Reload_IEnumerator() {
    Reload_Animation_Play(Ani_Reload);
    co_await engine::Wait(0.2f * Animation_Length(Ani_Reload));
    Show(RPG_Bullet, true);
    co_await engine::Wait(0.8f * Animation_Length(Ani_Reload));
    Magazine_Reload_Init();
    Reload_State = RELOAD_STATE::RELOAD_END;
    Reload_Coroutine = {};
}

engine::Coroutine WEAPON_Script::Revolver_Reload_IEnumerator() {
    Reload_Animation_Play(Ani_Reload_Start);
    Revolver_Bullet_OJ_Init(Revolver_Bullet_Count);
    co_await engine::Wait(0.6f * Animation_Length(Ani_Reload_Start));

    Revolver_Bullet_OJ_Init(Magazine_NOW);
    Eject_Revolver_Shells(Revolver_Bullet_Count - Magazine_NOW);
    co_await engine::Wait(0.5f * Animation_Length(Ani_Reload_Start));

    while (ReloadIng_Check) {
        const int count = Magazine_NOW;
        if (count < 0 || count >= Revolver_Bullet_Count || count >= Magazine_MAX) {
            Bullet_Reload_Init(0);
            // Nothing more fits; ending here keeps a magazine above the cylinder's six (outside
            // the data) from spinning the loop without a wait.
            ReloadIng_Check = false;
            break;
        }
        const std::string clip = Revolver_Load_Clip(count);
        Reload_Animation_Play(clip);
        Bullet_Reload_Init(1);
        Revolver_Bullet_OJ_Init(Magazine_NOW);
        co_await engine::Wait(1.1f * Animation_Length(clip));
        if (engine::ClipPlayer* clips = Clips()) {
            clips->Stop();
        }
        Bullet_Reload_Init(0);
    }

    Reload_Animation_Play(Ani_Reload_End);
    co_await engine::Wait(Animation_Length(Ani_Reload_End));
    Reload_State = RELOAD_STATE::RELOAD_END;
    Reload_Coroutine = {};
}

engine::Coroutine WEAPON_Script::PumpShotGun_Reload_IEnumerator() {
    Reload_Animation_Play(Ani_Reload_Start);
    co_await engine::Wait(1.1f * Animation_Length(Ani_Reload_Start));

    while (ReloadIng_Check) {
        if (Magazine_NOW >= Magazine_MAX) {
            Bullet_Reload_Init(0);
            // A full tube ends the loading; above full (outside the data) it would never end.
            ReloadIng_Check = false;
            break;
        }
        Reload_Animation_Play(Ani_Reload);
        Show(PumpShotGun_Hand_Shell, true);
        co_await engine::Wait(0.4f * Animation_Length(Ani_Reload));
        Bullet_Reload_Init(1);
        Show(PumpShotGun_Hand_Shell, false);
        co_await engine::Wait(0.7f * Animation_Length(Ani_Reload));
        if (engine::ClipPlayer* clips = Clips()) {
            clips->Stop();
        }
        Bullet_Reload_Init(0);
    }

    Reload_Animation_Play(Ani_Reload_End);
    co_await engine::Wait(Animation_Length(Ani_Reload_End));
    Reload_State = RELOAD_STATE::RELOAD_END;
    Reload_Coroutine = {};
}

engine::Coroutine WEAPON_Script::Thumper_Reload_IEnumerator() {
    while (ReloadIng_Check) {
        if (Magazine_NOW == 0) {
            const std::string clip = Ani_Reload_N(2);
            Reload_Animation_Play(clip);
            co_await engine::Wait(0.5f * Animation_Length(clip));
            Bullet_Reload_Init(1);
            co_await engine::Wait(0.2f * Animation_Length(clip));
            Bullet_Reload_Init(1);
            co_await engine::Wait(0.4f * Animation_Length(clip));
            Bullet_Reload_Init(0);
        } else if (Magazine_NOW == 1) {
            const std::string clip = Ani_Reload_N(1);
            Reload_Animation_Play(clip);
            co_await engine::Wait(0.5f * Animation_Length(clip));
            Bullet_Reload_Init(1);
            co_await engine::Wait(0.6f * Animation_Length(clip));
            Bullet_Reload_Init(0);
        } else {
            Bullet_Reload_Init(0);
            // Two shells is full; a launcher holding more (outside the data) would loop forever.
            ReloadIng_Check = false;
        }
    }
    Reload_State = RELOAD_STATE::RELOAD_END;
    Reload_Coroutine = {};
}
