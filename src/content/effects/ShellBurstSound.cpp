// The blast sound of a launcher shell, which is gone by the end of the frame it bursts in.
#include "content/effects/ShellBurstSound.h"

#include "effect/Auto_Destroy_Script.h"
#include "effect/Sound_Event.h"
#include "effect/Sound_Start_Script.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "gameplay/LAUNCHER_SHELL_Script.h"

namespace content {
namespace {

// Game seconds the sound object stays: longer than the small explosion's 0.71 s.
constexpr float kSoundLife = 1.0f;

}  // namespace

void ShellBurstSound::LateUpdate() {
    const LAUNCHER_SHELL_Script* shell = GetComponent<LAUNCHER_SHELL_Script>();
    if (played || shell == nullptr || !shell->Exploded() || Sound_Index < 0 ||
        shell->Shell_Kind_State != SHELL_KIND_STATE::LAUNCHER) {
        return;
    }
    played = true;
    engine::GameObject* blast = engine::GameObject::Create("Shell_Blast_Sound");
    blast->transform().SetPosition(transform().position());
    blast->AddComponent<engine::AudioSource>();
    blast->AddComponent<Sound_Event>();
    blast->AddComponent<Sound_Start_Script>()->Sound_Index = Sound_Index;
    blast->AddComponent<Auto_Destroy_Script>()->Auto_Destroy_Time = kSoundLife;
}

}  // namespace content
