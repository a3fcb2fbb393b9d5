// The notice that an advertisement could not be shown; OK (or the back key) closes it.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string_view>

// Made from "100_Common_Prefab/AD_FAIL_Panel", whose wording is set in the template. Its button
// reports through the relay's "Button_Up_Event".
class AD_FAIL_Panel_Script : public engine::Behaviour {
public:
    static constexpr std::string_view Template_Path = TemplateFolders::Common;
    static constexpr std::string_view Template_Name = "AD_FAIL_Panel";

    engine::Ref<engine::Text> Note_Text;

    // A new notice under the canvas; null (with an error line) when the template is missing.
    static AD_FAIL_Panel_Script* AD_FAIL_Panel_Panel_View();

    void Button_Event(std::string_view name);

protected:
    void Awake() override;
    void Update() override;

private:
    bool closed = false;
};
