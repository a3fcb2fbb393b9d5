// Writes the label's text-table wording when its panel wakes.
#include "gameplay/HUD_TEXT_Script.h"

#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void HUD_TEXT_Script::Awake() {
    if (auto* label = GetComponent<engine::Text>()) {
        label->text = Link_Script::i().Text_Data(Text_Index);
    }
}
