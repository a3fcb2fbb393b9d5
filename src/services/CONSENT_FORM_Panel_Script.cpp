// The consent form: purpose switches and the three answers.
#include "services/CONSENT_FORM_Panel_Script.h"

#include "common/Button_Script.h"

#include <charconv>

namespace {

// Turns button presses, told apart by object name, into on/off choices and one final answer. A
// purpose button flips its entry and refreshes the switches; the other three buttons end in
// Answer, which removes the panel and reports the choices as a string.
constexpr std::string_view kPurposePrefix = "Purpose_Button (";

}  // namespace

void CONSENT_FORM_Panel_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    Refresh();
}

void CONSENT_FORM_Panel_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (answered) {
        return;
    }
    if (Button_OJ_Name.starts_with(kPurposePrefix) && Button_OJ_Name.ends_with(")")) {
        // For "Purpose_Button (3)" the name has 18 characters and the prefix 16, so one character,
        // "3", is left.
        const std::string_view digits =
            Button_OJ_Name.substr(kPurposePrefix.size(), Button_OJ_Name.size() - kPurposePrefix.size() - 1);
        int purpose = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), purpose);
        // The whole text must parse, so "()" or "(2x)" is ignored, and the range check keeps the
        // index inside the array.
        if (error == std::errc() && end == digits.data() + digits.size() && purpose >= 0 &&
            purpose < Purpose_Count) {
            consent[purpose] = !consent[purpose];
            Refresh();
        }
    } else if (Button_OJ_Name == "Accept_All_Button") {
        consent.fill(true);
        Answer();
    } else if (Button_OJ_Name == "Reject_All_Button") {
        consent.fill(false);
        Answer();
    } else if (Button_OJ_Name == "Save_Choices_Button") {
        Answer();
    }
}

std::string CONSENT_FORM_Panel_Script::Purpose_Consents() const {
    std::string consents;
    // The character position is the purpose index: only purpose 1 switched on gives a string
    // starting "01".
    for (bool on : consent) {
        consents += on ? '1' : '0';
    }
    return consents;
}

void CONSENT_FORM_Panel_Script::Refresh() {
    for (int purpose = 0; purpose < Purpose_Count; ++purpose) {
        if (engine::GameObject* on = Purpose_On_OJ[purpose].Get()) {
            on->SetActive(consent[purpose]);
        }
        if (engine::GameObject* off = Purpose_Off_OJ[purpose].Get()) {
            off->SetActive(!consent[purpose]);
        }
    }
}

void CONSENT_FORM_Panel_Script::Answer() {
    answered = true;
    // Taken out of the member first, so the call below runs on a local copy; a moved-from
    // std::function has no specified content, hence the explicit reset.
    std::function<void(std::string)> report = std::move(Answered);
    Answered = nullptr;
    engine::Destroy(&gameObject());
    if (report) {
        report(Purpose_Consents());
    }
}
