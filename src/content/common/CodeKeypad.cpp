// The code entry's keypad: a display row, the character grid, then erase and confirm.
#include "content/common/CodeKeypad.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "sound/SoundIndex.h"
#include "ui/entry/CodeEntry.h"

namespace content {
namespace {

// Lays out a code-entry keypad and wires its buttons to a CodeEntry. The display and action rows
// have fixed heights, and the character grid shares out what is left between them. Positions count
// from the holder's top left corner, so y runs negative downwards.
constexpr float kGap = 8;
constexpr float kDisplayHeight = 72;
constexpr float kActionHeight = 76;
constexpr engine::Vector2 kTopLeft{0, 1};

engine::Button* Key(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                    engine::Vector2 size, engine::Color colour, int sound) {
    engine::GameObject* key =
        hud::MakeButton(name, parent, {kTopLeft, kTopLeft, at, size}, nullptr, colour, sound);
    return key->GetComponent<engine::Button>();
}

}  // namespace

// columns must be at least 1, as it is a divisor. Key sizes derive from place.size, whose height
// must exceed 164 plus the gaps between grid rows for the keys to have any height.
CodeEntry* MakeCodeKeypad(const std::string& name, engine::Transform* parent, const hud::Place& place,
                          std::string_view alphabet, int length, int groupSize, int columns,
                          const std::string& confirmName, int confirmCaption) {
    engine::GameObject* holder = hud::MakeRect(name, parent, place);
    engine::Transform* at = &holder->transform();
    auto* entry = holder->AddComponent<CodeEntry>();
    entry->alphabet = std::string(alphabet);
    entry->length = length;
    entry->groupSize = groupSize;

    const float width = place.size.x;
    engine::Image* field = hud::MakeImage(
        name + "_Field", at, {kTopLeft, kTopLeft, {0, 0}, {width, kDisplayHeight}}, hud::kPanelLight);
    hud::ApplySkin(*field, hud::SkinFor(hud::kPanelLight));
    entry->display =
        hud::MakeLabel(name + "_Display", &field->transform(),
                       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width - 16, kDisplayHeight - 8}}, "", 40);

    const int count = static_cast<int>(alphabet.size());
    // Rounds up so that a part-filled last row counts: 32 characters in 10 columns give (32 + 9) /
    // 10 = 4 rows.
    const int rows = (count + columns - 1) / columns;
    const float gridTop = kDisplayHeight + kGap;
    const float gridHeight = place.size.y - gridTop - kActionHeight - kGap;
    // There is one gap fewer than there are keys: a width of 632 with 8 columns gives (632 - 56) /
    // 8 = 72.
    const engine::Vector2 keySize{
        (width - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns),
        (gridHeight - kGap * static_cast<float>(rows - 1)) / static_cast<float>(rows)};
    for (int i = 0; i < count; ++i) {
        // One byte makes one key, so the alphabet must hold single-byte characters; a repeated one
        // would make two keys of the same name.
        const char character = alphabet[static_cast<std::size_t>(i)];
        // Fills row by row: in 8 columns of 72 wide keys, i = 9 is column 1 of row 1, so x is 80.
        const engine::Vector2 corner{static_cast<float>(i % columns) * (keySize.x + kGap),
                                     -gridTop - static_cast<float>(i / columns) * (keySize.y + kGap)};
        const std::string keyName = "Code_Key_" + std::string(1, character);
        engine::Button* key = Key(keyName, at, corner, keySize, hud::kPanelLight, SoundIndex::UI_Click);
        hud::MakeLabel(keyName + "_Label", &key->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, keySize},
                       std::string(1, character), 30);
        entry->Add_Key(*key, character);
    }

    // For a height of 600 this is -524, while the grid ends at -516, which leaves the gap of 8
    // above the row.
    const float actionTop = -(place.size.y - kActionHeight);
    const engine::Vector2 actionSize{(width - kGap) / 2, kActionHeight};
    engine::Button* erase =
        Key("Code_Key_Erase", at, {0, actionTop}, actionSize, hud::kPanelLight, SoundIndex::UI_Back);
    hud::MakeLabel("Code_Key_Erase_Label", &erase->transform(),
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, actionSize}, "<", 36);
    entry->Set_Erase_Key(*erase);
    // The caller chooses this key's object name, unlike the erase key's fixed one.
    engine::Button* confirm = Key(confirmName, at, {actionSize.x + kGap, actionTop}, actionSize, hud::kAccent,
                                  SoundIndex::UI_Confirm);
    hud::MakeDark(*hud::MakeTextLabel(
        confirmName + "_Label", &confirm->transform(),
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, actionSize - engine::Vector2{12, 8}}, confirmCaption, 28));
    entry->Set_Confirm_Key(*confirm);
    return entry;
}

}  // namespace content
