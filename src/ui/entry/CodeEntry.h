// Typing a short code without a text field: an on-screen key for every character of the code's
// alphabet, an erase key and a confirm key.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

// The code typed so far shows on `display`, padded with placeholders to its full length and split
// into groups as the code is written. The confirm key can be pressed, and is drawn in full, only
// once the code is complete. With a keyboard, the letter and digit keys of the alphabet type too (lower case
// counts as upper case) and Backspace erases; Enter stays the menu focus's, which presses the focused key.
class CodeEntry : public engine::Behaviour {
public:
    static constexpr char Placeholder = '_';
    // The confirm key is drawn faded until the code is complete.
    static constexpr float Unready_Alpha = 0.4f;

    // Set by the template: upper-case letters and digits, the number of characters of a code, and
    // the separator written after every `groupSize` characters (0: none).
    std::string alphabet;
    int length = 0;
    int groupSize = 0;
    char separator = '-';
    engine::Ref<engine::Text> display;

    // Gets the complete code, separators included, when the confirm key is pressed.
    engine::UIEvent<const std::string&> onConfirm;

    // The keys, made by the template: each one types, erases or confirms when clicked.
    void Add_Key(engine::Button& key, char character);
    void Set_Erase_Key(engine::Button& key);
    void Set_Confirm_Key(engine::Button& key);

    // False, typing nothing, for a character outside the alphabet or once the code is complete.
    bool Type(char character);
    void Erase();
    void Clear();
    // onConfirm, only with a complete code.
    void Confirm();

    bool Complete() const { return static_cast<int>(typed.size()) == length; }
    // The characters typed, without separators.
    const std::string& Typed() const { return typed; }
    // The typed characters with their separators, as the code is written.
    std::string Code() const;
    // What `display` shows.
    std::string Shown() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string Grouped(std::string_view characters) const;
    void Refresh();

    std::string typed;
    engine::Ref<engine::Button> confirmKey;
    engine::Ref<engine::CanvasGroup> confirmLook;
};
