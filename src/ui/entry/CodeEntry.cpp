// The code entry's typing rules, its keys and the keyboard.
#include "ui/entry/CodeEntry.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

#include <optional>

namespace {

// Collects a code one character at a time from on-screen keys and the keyboard, both through Type,
// which holds the rules on alphabet and length. Only the bare characters are kept in typed;
// separators and placeholders are added when text is built. Each change to typed must be followed
// by Refresh, which brings the label and the confirm key up to date.
char Upper(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

// The keyboard key that types character, if it has one.
std::optional<engine::KeyCode> Key_Of(char character) {
    using engine::KeyCode;
    if (character >= 'A' && character <= 'Z') {
        // Counts on the letter key codes being consecutive: 'C' gives KeyCode::A + 2.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (character - 'A'));
    }
    if (character >= '0' && character <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (character - '0'));
    }
    return std::nullopt;
}

}  // namespace

void CodeEntry::Awake() {
    Refresh();
}

void CodeEntry::Add_Key(engine::Button& key, char character) {
    // The click handler holds a Ref, not this, so a key that outlives the entry does nothing.
    const engine::Ref<CodeEntry> self(this);
    key.onClick.AddListener([self, character] {
        if (CodeEntry* entry = self.Get()) {
            entry->Type(character);
        }
    });
}

void CodeEntry::Set_Erase_Key(engine::Button& key) {
    const engine::Ref<CodeEntry> self(this);
    key.onClick.AddListener([self] {
        if (CodeEntry* entry = self.Get()) {
            entry->Erase();
        }
    });
}

void CodeEntry::Set_Confirm_Key(engine::Button& key) {
    confirmKey = &key;
    engine::GameObject& object = key.gameObject();
    engine::CanvasGroup* look = object.GetComponent<engine::CanvasGroup>();
    confirmLook = look != nullptr ? look : object.AddComponent<engine::CanvasGroup>();
    const engine::Ref<CodeEntry> self(this);
    key.onClick.AddListener([self] {
        if (CodeEntry* entry = self.Get()) {
            entry->Confirm();
        }
    });
    // The key may be added after Awake's Refresh, so its state is set again here.
    Refresh();
}

bool CodeEntry::Type(char character) {
    const char upper = Upper(character);
    if (Complete() || alphabet.find(upper) == std::string::npos) {
        return false;
    }
    typed += upper;
    Refresh();
    return true;
}

void CodeEntry::Erase() {
    if (!typed.empty()) {
        typed.pop_back();
        Refresh();
    }
}

void CodeEntry::Clear() {
    typed.clear();
    Refresh();
}

void CodeEntry::Confirm() {
    if (Complete()) {
        onConfirm.Invoke(Code());
    }
}

std::string CodeEntry::Grouped(std::string_view characters) const {
    std::string out;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // The separator goes before a group's first character, so none trails the code: with
        // groups of 4, "ABCDEFGH" becomes "ABCD-EFGH", split at i = 4.
        if (groupSize > 0 && i > 0 && i % static_cast<std::size_t>(groupSize) == 0) {
            out += separator;
        }
        out += characters[i];
    }
    return out;
}

std::string CodeEntry::Code() const {
    return Grouped(typed);
}

std::string CodeEntry::Shown() const {
    std::string padded = typed;
    // The check also keeps the unsigned subtraction from wrapping. With length 8 and groups of 4,
    // "ABC" shows as "ABC_-____".
    if (static_cast<int>(padded.size()) < length) {
        padded.append(static_cast<std::size_t>(length) - padded.size(), Placeholder);
    }
    return Grouped(padded);
}

void CodeEntry::Refresh() {
    if (engine::Text* label = display.Get()) {
        label->text = Shown();
    }
    if (engine::Button* key = confirmKey.Get()) {
        key->interactable = Complete();
    }
    if (engine::CanvasGroup* look = confirmLook.Get()) {
        look->alpha = Complete() ? 1.0f : Unready_Alpha;
    }
}

void CodeEntry::Update() {
    // Keys that go down in the same frame are typed in alphabet order, and Backspace, read
    // afterwards, then takes off the last of them.
    for (const char character : alphabet) {
        if (const std::optional<engine::KeyCode> key = Key_Of(character);
            key && engine::Input::GetKeyDown(*key)) {
            Type(character);
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace)) {
        Erase();
    }
}
