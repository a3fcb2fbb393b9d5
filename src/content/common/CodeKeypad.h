// The look of a code entry: the code on a label, a grid of character keys, erase and confirm.
#pragma once

#include "content/hud/HudLook.h"

#include <string>
#include <string_view>

class CodeEntry;

namespace content {

// Keys are named "Code_Key_" and their character ("Code_Key_A"), the erase key "Code_Key_Erase";
// the confirm key is named confirmName and captioned with text confirmCaption. The grid has
// `columns` keys a row, and the whole entry fills place.
CodeEntry* MakeCodeKeypad(const std::string& name, engine::Transform* parent, const hud::Place& place,
                          std::string_view alphabet, int length, int groupSize, int columns,
                          const std::string& confirmName, int confirmCaption);

}  // namespace content
