// The code entry: what it takes and refuses, what it shows, when it confirms, and typing on a
// keyboard.
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/entry/CodeEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::RectTransform;

// Drives a code entry built by hand, without the menu that would hold it, and checks what it
// keeps, displays and confirms. The constructor makes the entry, its display text and a confirm
// key under one holder object, and a listener copies each confirmed code into the fixture. Tests
// feed characters directly, through on-screen keys or through injected key events, then compare
// the kept characters, the grouped text and the confirmed code. Injected keys need a frame to be
// seen, while direct calls and button clicks are checked at once.
class CodeEntryTest : public ::testing::Test {
protected:
    CodeEntryTest() {
        holder = engine::GameObject::CreateWith<RectTransform>("Entry");
        entry = holder->AddComponent<CodeEntry>();
        entry->alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
        entry->length = 8;
        entry->groupSize = 4;
        entry->display = engine::GameObject::CreateWith<RectTransform>("Display", &holder->transform())
                             ->AddComponent<engine::Text>();
        confirm = MakeKey("Confirm");
        entry->Set_Confirm_Key(*confirm);
        entry->onConfirm.AddListener([this](const std::string& code) { confirmed = code; });
        Frame();
    }

    engine::Button* MakeKey(const std::string& name) {
        return engine::GameObject::CreateWith<RectTransform>(name, &holder->transform())
            ->AddComponent<engine::Button>();
    }

    void TypeAll(const std::string& characters) {
        for (char c : characters) {
            entry->Type(c);
        }
    }

    void Frame() { context.RunFrame(1.0f / 60); }

    engine::Context context;
    engine::GameObject* holder = nullptr;
    CodeEntry* entry = nullptr;
    engine::Button* confirm = nullptr;
    // Stays empty until the listener runs, so a refused confirmation can be told from a confirmed
    // code.
    std::optional<std::string> confirmed;
};

TEST_F(CodeEntryTest, TakesOnlyItsAlphabetUpToItsLengthAndShowsTheGroups) {
    const struct {
        const char* typed;
        const char* kept;
        const char* shown;
    } cases[] = {
        {"", "", "____-____"},
        {"ab2", "AB2", "AB2_-____"},
        // Look-alikes outside the alphabet, separators and blanks are not characters of a code.
        {"0O1I- a", "A", "A___-____"},
        {"ABCDEFGH", "ABCDEFGH", "ABCD-EFGH"},
        {"ABCDEFGHJK", "ABCDEFGH", "ABCD-EFGH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // All rows share one entry, so what the previous row typed has to go first.
        entry->Clear();
        TypeAll(c.typed);
        EXPECT_EQ(entry->Typed(), c.kept);
        EXPECT_EQ(entry->display->text, c.shown);
    }
}

TEST_F(CodeEntryTest, ConfirmsOnlyAWholeCodeWithItsSeparator) {
    TypeAll("K7M2P9Q");
    EXPECT_FALSE(confirm->interactable);
    EXPECT_LT(engine::CanvasGroup::EffectiveAlpha(confirm->gameObject()), 1.0f) << "drawn faded";
    // Called directly, past the disabled button, so the entry itself must refuse seven of eight
    // characters.
    entry->Confirm();
    EXPECT_FALSE(confirmed);
    entry->Type('X');
    EXPECT_TRUE(confirm->interactable);
    EXPECT_EQ(engine::CanvasGroup::EffectiveAlpha(confirm->gameObject()), 1.0f);
    confirm->onClick.Invoke();
    EXPECT_EQ(confirmed, "K7M2-P9QX");
    entry->Erase();
    EXPECT_EQ(entry->Code(), "K7M2-P9Q");
    EXPECT_FALSE(confirm->interactable) << "erasing makes the code incomplete again";
    entry->Clear();
    entry->Erase();
    EXPECT_EQ(entry->display->text, "____-____") << "erasing nothing is no error";
}

TEST_F(CodeEntryTest, KeysAndTheKeyboardType) {
    engine::Button* keyA = MakeKey("Code_Key_A");
    engine::Button* erase = MakeKey("Code_Key_Erase");
    entry->Add_Key(*keyA, 'A');
    entry->Set_Erase_Key(*erase);
    keyA->onClick.Invoke();
    keyA->onClick.Invoke();
    erase->onClick.Invoke();
    EXPECT_EQ(entry->Typed(), "A");

    // Letters and digits of the alphabet type, others do not; Backspace erases.
    for (engine::KeyCode key : {engine::KeyCode::B, engine::KeyCode::Alpha7, engine::KeyCode::Alpha0,
                                engine::KeyCode::O, engine::KeyCode::Backspace, engine::KeyCode::Z}) {
        // Each key is down for one frame and up for the next. From "A", B and 7 give "AB7", 0 and
        // O add nothing, Backspace leaves "AB" and Z makes "ABZ".
        engine::Input::InjectKeyDown(key);
        Frame();
        engine::Input::InjectKeyUp(key);
        Frame();
    }
    EXPECT_EQ(entry->Typed(), "ABZ");

    // A hidden entry types nothing.
    holder->SetActive(false);
    // C belongs to the alphabet and "ABZ" has room left, so only the hiding can keep it out.
    engine::Input::InjectKeyDown(engine::KeyCode::C);
    Frame();
    EXPECT_EQ(entry->Typed(), "ABZ");
}

}  // namespace
