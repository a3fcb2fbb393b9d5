// The consent form of our consent layer: the advertising purposes with on/off, accept all, reject all.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

// Made on demand under "Canvas" by the consent layer's presenter and destroyed once answered.
// Every purpose starts off: consent is only what the player turns on.
class CONSENT_FORM_Panel_Script : public engine::Behaviour {
public:
    static constexpr int Purpose_Count = 10;
    static constexpr std::string_view Template_Path =
        TemplateFolders::Path<TemplateFolders::Common, "Consent_Form_Panel">;

    // Set by the template: per purpose the "on" and "off" marks of its switch.
    std::array<engine::Ref<engine::GameObject>, Purpose_Count> Purpose_On_OJ;
    std::array<engine::Ref<engine::GameObject>, Purpose_Count> Purpose_Off_OJ;

    // Called once with the chosen purpose consents, one "1" or "0" per purpose in purpose order.
    std::function<void(std::string)> Answered;

    // "Purpose_Button (k)" switches purpose k; "Accept_All_Button", "Reject_All_Button" and
    // "Save_Choices_Button" answer the form.
    void Button_Up_Event(std::string_view Button_OJ_Name);
    std::string Purpose_Consents() const;

protected:
    void Awake() override;

private:
    void Refresh();
    void Answer();

    std::array<bool, Purpose_Count> consent{};
    bool answered = false;
};
