// Definition checks of animator controllers: faulty parameters, states and transitions are refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// idle and attack states, an int, a bool and a float parameter.
AnimatorController Base() {
    // The order of these calls fixes the indices the tests check: idle is state 0, attack is state
    // 1, and Ani_Speed is parameter 2, behind Atk_Index and Rise_Check.
    AnimatorController controller;
    controller.AddParameter("Atk_Index", Type::Int);
    controller.AddParameter("Rise_Check", Type::Bool);
    controller.AddParameter("Ani_Speed", Type::Float);
    AnimatorState idle;
    idle.name = "idle";
    idle.loop = true;
    controller.AddState(idle);
    AnimatorState attack;
    attack.name = "attack";
    controller.AddState(attack);
    return controller;
}

// The defaults make a valid state, so a refusal case has to spoil just the one argument it is
// about.
AnimatorState Named(std::string name, float length = 1, float speed = 1, std::string speedParameter = "") {
    AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.speed = speed;
    state.speedParameter = std::move(speedParameter);
    return state;
}

// Sets one condition with a threshold of 1 and leaves the exit time off, so it is the condition
// that gives the transition its reason to fire.
AnimatorStateTransition On(std::string destination, Mode mode, std::string parameter) {
    AnimatorStateTransition transition;
    transition.destination = std::move(destination);
    transition.conditions = {{mode, std::move(parameter), 1}};
    return transition;
}

TEST(AnimatorController, FaultyDefinitionsAreRefusedWithAnError) {
    // what labels the case in failure output. add makes one faulty call on the controller it is
    // given and returns that call's result, which has to be false.
    struct Case {
        const char* what;
        std::function<bool(AnimatorController&)> add;
    };
    const Case cases[] = {
        {"duplicate parameter", [](auto& c) { return c.AddParameter("Atk_Index", Type::Bool); }},
        {"unnamed parameter", [](auto& c) { return c.AddParameter("", Type::Int); }},
        {"duplicate state", [](auto& c) { return c.AddState(Named("idle")); }},
        {"zero length", [](auto& c) { return c.AddState(Named("die1", 0)); }},
        {"zero speed", [](auto& c) { return c.AddState(Named("die1", 1, 0)); }},
        {"speed parameter not a float", [](auto& c) { return c.AddState(Named("die1", 1, 1, "Atk_Index")); }},
        {"speed parameter missing", [](auto& c) { return c.AddState(Named("die1", 1, 1, "Speed")); }},
        {"from unknown state",
         [](auto& c) { return c.AddTransition("walk", On("idle", Mode::If, "Rise_Check")); }},
        {"to unknown state",
         [](auto& c) { return c.AddTransition("idle", On("walk", Mode::If, "Rise_Check")); }},
        {"unknown parameter",
         [](auto& c) { return c.AddTransition("idle", On("attack", Mode::If, "Anger")); }},
        {"If on an int",
         [](auto& c) { return c.AddTransition("idle", On("attack", Mode::If, "Atk_Index")); }},
        {"Equals on a float",
         [](auto& c) { return c.AddTransition("idle", On("attack", Mode::Equals, "Ani_Speed")); }},
        {"Greater on a bool",
         [](auto& c) { return c.AddTransition("idle", On("attack", Mode::Greater, "Rise_Check")); }},
        {"neither condition nor exit time",
         [](auto& c) {
             // By default a transition has no condition and no exit time, so nothing would say
             // when it may fire.
             AnimatorStateTransition t;
             t.destination = "attack";
             return c.AddTransition("idle", t);
         }},
        {"any state without condition",
         [](auto& c) {
             // An exit time alone is enough for a transition out of a named state, but a
             // transition from any state needs a condition as well.
             AnimatorStateTransition t;
             t.destination = "attack";
             t.hasExitTime = true;
             return c.AddAnyStateTransition(t);
         }},
        {"negative duration",
         [](auto& c) {
             // Greater on an int is a legal condition, so the negative duration is the one thing
             // left to refuse.
             AnimatorStateTransition t = On("attack", Mode::Greater, "Atk_Index");
             t.duration = -1;
             return c.AddTransition("idle", t);
         }},
        {"unknown default state", [](auto& c) { return c.SetDefaultState("walk"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new controller for every case keeps one faulty call from causing or hiding the failure
        // of another.
        AnimatorController controller = Base();
        // Opened after Base has run, so the count covers the faulty call alone. A refusal logs
        // exactly one error.
        LogCapture log;
        EXPECT_FALSE(c.add(controller));
        EXPECT_EQ(log.Errors(), 1);
        // A refused call must leave no trace: still the two states and three parameters of Base,
        // no transition from idle or from any state, and idle as the default.
        EXPECT_EQ(controller.states().size(), 2u);
        EXPECT_EQ(controller.parameters().size(), 3u);
        EXPECT_TRUE(controller.transitionsFrom(0).empty());
        EXPECT_TRUE(controller.anyStateTransitions().empty());
        EXPECT_EQ(controller.defaultState(), 0);
    }
}

TEST(AnimatorController, NamesAndHashesFindTheSameEntriesAndTheFirstStateIsTheDefault) {
    AnimatorController controller = Base();
    EXPECT_EQ(controller.FindState("attack"), 1);
    EXPECT_EQ(controller.FindState(AnimatorController::StringToHash("attack")), 1);
    EXPECT_EQ(controller.FindParameter("Ani_Speed"), 2);
    // Names are case sensitive, and -1 means that nothing was found.
    EXPECT_EQ(controller.FindParameter("ani_speed"), -1);
    EXPECT_NE(AnimatorController::StringToHash("die1"), AnimatorController::StringToHash("die2"));
    // Base sets no default, so the state added first holds that place until SetDefaultState names
    // another.
    EXPECT_EQ(controller.defaultState(), 0);
    EXPECT_TRUE(controller.SetDefaultState("attack"));
    EXPECT_EQ(controller.defaultState(), 1);
}

}  // namespace
