// Writes the label's wording from the text table each time the label is shown.
#include "common/LANGUAGE_Script.h"

#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void LANGUAGE_Script::Awake() {
    Language_Text = GetComponent<engine::Text>();
}

void LANGUAGE_Script::OnEnable() {
    engine::Text* label = Language_Text.Get();
    if (Text_Index != -1 && label != nullptr) {
        label->text = Link_Script::i().Text_Data(Text_Index);
    }
}
