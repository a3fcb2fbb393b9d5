// SendMessage reaches every behaviour of the object that handles the name, and only those.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Sends named messages to an object and checks which of its behaviours react. Panel keeps the text
// of each message it handles and Other counts its own, both through handlers registered in Awake.
// SendMessage returns the number of handlers reached, which the test compares with what the
// behaviours stored.
class Panel : public Behaviour {
public:
    std::vector<std::string> received;
    void Awake() override {
        // std::get throws if the argument holds another type, so this message has to be sent with
        // a std::string.
        OnMessage("Button_Up_Event",
                  [this](const MessageArg& arg) { received.push_back(std::get<std::string>(arg)); });
    }
};

class Other : public Behaviour {
public:
    int notes = 0;
    void Awake() override {
        OnMessage("Note_Popup_Button_Event", [this](const MessageArg&) { ++notes; });
    }
};

TEST(MessageTest, EveryHandlingBehaviourReceivesTheMessageEnabledOrNot) {
    Context context;
    GameObject* object = GameObject::Create("Shop_Panel");
    auto* first = object->AddComponent<Panel>();
    auto* second = object->AddComponent<Panel>();
    auto* other = object->AddComponent<Other>();
    second->SetEnabled(false);

    // The disabled second panel is counted and reached as well; the third behaviour has no handler
    // for this name.
    EXPECT_EQ(object->SendMessage("Button_Up_Event", std::string("Close_Button")), 2);
    EXPECT_EQ(first->received, std::vector<std::string>{"Close_Button"});
    EXPECT_EQ(second->received, std::vector<std::string>{"Close_Button"});
    EXPECT_EQ(other->notes, 0);

    EXPECT_EQ(object->SendMessage("Note_Popup_Button_Event"), 1);
    EXPECT_EQ(other->notes, 1);
    // A name without handlers is no error and gives 0.
    EXPECT_EQ(object->SendMessage("Nobody_Listens"), 0);
}

}  // namespace
