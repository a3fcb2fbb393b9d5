// The first scene of a launch: it starts analytics and the cross-promotion manager, then moves on to
// "Logo" (Korean players) or the main menu behind a timed, eased load.
#pragma once

#include "common/SceneNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string>
#include <string_view>

class FIRST_Script : public engine::Behaviour {
public:
    enum class FIRST_STATE { IDLE = 0, MOVE_INIT = 1, MOVE = 2 };

    static constexpr std::string_view Scene_Name = SceneNames::First;
    // The first scene shows for this long before the next one starts loading.
    static constexpr float Wait_Time = 3;

    FIRST_STATE First_State = FIRST_STATE::IDLE;
    // The smoothed load progress of the next scene, 0 to 1.
    float Loading_Value = 0;
    // Set by the scene: filled as the load progresses.
    engine::Ref<engine::Image> Loading_Bar_Img;

    // "Logo" for a Korean device, else "0_MainMenu".
    static std::string Next_Scene();

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::Coroutine Move_Scene(FIRST_Script* self, std::string Scene_Name);

    float Progress_Time = 0;
};
