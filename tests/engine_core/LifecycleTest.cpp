// Lifecycle order within a frame and across frames, activation and deferred destruction.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Checks when a context calls the hooks of its behaviours and when destroyed objects really go.
// Most tests let behaviours write to a shared journal, step frames by hand and compare the whole
// journal, so a missing, extra or misplaced call fails. Where start-up calls are not the subject,
// the journal is cleared after a first frame. Objects are created without naming a context, so one
// must be alive before the first of them is made. The last tests build their own contexts to look
// at pause reports and at handles kept across contexts.
constexpr float kFrame = 1.0f / 60.0f;

class LifecycleTest : public ::testing::Test {
protected:
    // The journal outlives the context, whose teardown still reports OnDisable and OnDestroy.
    Journal journal;
    // Must stay declared after the journal: members are destroyed in reverse order, and the
    // teardown calls still write there.
    Context context;
};

TEST_F(LifecycleTest, CallsArriveInFrameOrderAndStartPrecedesTheFirstUpdate) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>(journal, "a");
    // Both calls arrive from within AddComponent, before any frame has run; Start waits for the
    // first frame.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    context.RunFrame(kFrame);
    context.RunFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                "a.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndLateCreatedBehavioursWaitAFrame) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    // The components are added in the opposite order to their objects, which shows that updates
    // follow the creation of the behaviours and not of the objects.
    second->AddComponent<Recorder>(journal, "second");
    first->AddComponent<Recorder>(journal, "first");
    context.RunFrame(kFrame);
    journal.clear();
    context.RunFrame(kFrame);
    // The whole round of Update finishes before the first LateUpdate, so a LateUpdate can rely on
    // what every Update has done.
    EXPECT_EQ(journal, (Journal{"second.Update", "first.Update", "second.LateUpdate", "first.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateTreeWakesOnlyWhenComplete) {
    std::string seenChild;
    struct Probe : Behaviour {
        std::string* seen;
        explicit Probe(std::string* seen) : seen(seen) {}
        void Awake() override {
            Transform* child = transform().Find("Child");
            *seen = child ? child->gameObject().name() : "missing";
        }
    };
    // The probe is added before the child exists. If Awake ran inside AddComponent, as it does
    // outside a template, it would note "missing"; it has to be held back until the builder
    // returns the finished tree.
    Resources::RegisterTemplate("T/Panel", [&](Transform* parent) {
        GameObject* root = GameObject::Create("Panel", parent);
        root->AddComponent<Probe>(&seenChild);
        GameObject::Create("Child", &root->transform());
        return root;
    });
    GameObject* made = Resources::Instantiate("T/Panel");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(seenChild, "Child");
    // An unregistered path gives null, so callers have to check the result.
    EXPECT_EQ(Resources::Instantiate("T/Unknown"), nullptr);
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationDoesNotAwakeAgain) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Recorder>(journal, "c");
    context.RunFrame(kFrame);
    journal.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent's; only the combined answer turns false.
    // That is how it comes back when the parent does.
    EXPECT_TRUE(child->activeSelf());
    context.RunFrame(kFrame);
    parent->SetActive(true);
    context.RunFrame(kFrame);
    // The frame spent inactive leaves no entry, and neither Awake nor Start is repeated on return.
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}));
}

// The kept answer follows every change that can alter it: an ancestor's flag, a move under an
// inactive or active parent, a child made under an inactive parent, and a move out to the root.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsFlagsAndReparentingDownTheTree) {
    GameObject* top = GameObject::Create("Top");
    GameObject* middle = GameObject::Create("Middle", &top->transform());
    GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto state = [&] {
        return std::vector<bool>{top->activeInHierarchy(), middle->activeInHierarchy(),
                                 leaf->activeInHierarchy()};
    };

    top->SetActive(false);
    EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
    // Cleared while the object is already inactive through its parent, so nothing visible changes
    // until the parent comes back.
    middle->SetActive(false);
    top->SetActive(true);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false})) << "middle's own flag still holds leaf";
    middle->SetActive(true);
    EXPECT_EQ(state(), (std::vector<bool>{true, true, true}));

    // Only the middle object moves, yet the leaf below it must turn inactive too.
    middle->transform().SetParent(&hidden->transform());
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false}));
    // Made under a parent that is inactive through an ancestor, it has to take that state at
    // creation, with no later flag change to bring it.
    GameObject* late = GameObject::Create("Late", &leaf->transform());
    EXPECT_FALSE(late->activeInHierarchy());
    hidden->SetActive(true);
    EXPECT_TRUE(late->activeInHierarchy());
    hidden->SetActive(false);
    // The leaf leaves the hidden tree and takes its child along. Both turn active, while the
    // middle object stays behind under the inactive parent.
    leaf->transform().SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_TRUE(late->activeInHierarchy());
    EXPECT_FALSE(middle->activeInHierarchy());
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    GameObject* object = GameObject::Create("Later");
    object->SetActive(false);
    // Adding a component to an inactive object calls nothing, and frames do not wake it either.
    // Awake and OnEnable then both run inside the first SetActive(true), without waiting for a
    // frame.
    object->AddComponent<Recorder>(journal, "l");
    context.RunFrame(kFrame);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"l.Awake", "l.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Recorder>(journal, "p");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Recorder>(journal, "c");
    // Handles are needed here because they read as empty once the object is gone, whereas the raw
    // pointers must not be followed after the sweep.
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    context.RunFrame(kFrame);
    journal.clear();

    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_EQ(GameObject::Find("Child"), child);
    // Both read as being destroyed at once, although only the parent was passed to Destroy.
    EXPECT_TRUE(parent->IsBeingDestroyed());
    EXPECT_TRUE(child->IsBeingDestroyed());
    context.RunFrame(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    // Being destroyed, the tree no longer updates; it is told once, at the sweep.
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

// Notes, at each of its calls, whether its object and a watched one read as being destroyed.
struct DyingProbe : Behaviour {
    // A reference, so the journal must outlive every probe; the fixture's member order sees to
    // that.
    Journal& journal;
    std::string label;
    // May stay empty, and then the note says nothing about another object.
    Ref<GameObject> watched;
    DyingProbe(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}
    // Builds one line from the state at the moment of the call, such as "first.OnDisable dying
    // (other dying)".
    void Note(const char* what) {
        std::string line = label + "." + what + (gameObject().IsBeingDestroyed() ? " dying" : "");
        if (GameObject* other = watched.Get()) {
            line += other->IsBeingDestroyed() ? " (other dying)" : " (other alive)";
        }
        journal.push_back(line);
    }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
};

// A delayed destroy leaves its object running until the delay is over; then it and every other
// object due in the same sweep read as being destroyed before the first of them is told.
TEST_F(LifecycleTest, DelayedDestroyReadsAsBeingDestroyedOnlyOnceDue) {
    GameObject* first = GameObject::Create("First");
    auto* firstProbe = first->AddComponent<DyingProbe>(journal, "first");
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<DyingProbe>(journal, "second");
    firstProbe->watched = second;
    // One and a half frames puts the due time between the first and the second frame's end, clear
    // of rounding on either side. The equal delays make both objects due in the same sweep.
    Destroy(first, 1.5f * kFrame);
    Destroy(second, 1.5f * kFrame);
    context.RunFrame(kFrame);
    EXPECT_FALSE(first->IsBeingDestroyed());
    EXPECT_TRUE(first->GetComponent<DyingProbe>()->isActiveAndEnabled());
    context.RunFrame(kFrame);
    // Both objects still update in the second frame and read as alive there, since the sweep comes
    // after the updates. The first one's OnDisable already sees the other as dying, although the
    // other has not been told yet.
    EXPECT_EQ(journal,
              (Journal{"first.Update (other alive)", "second.Update", "first.Update (other alive)",
                       "second.Update", "first.OnDisable dying (other dying)", "second.OnDisable dying"}));
}

// Being destroyed follows the tree as it is when the sweep comes: what leaves a dying parent
// survives, what joins one goes with it.
TEST_F(LifecycleTest, BeingDestroyedFollowsChangesOfParent) {
    GameObject* doomed = GameObject::Create("Doomed");
    GameObject* rescued = GameObject::Create("Rescued", &doomed->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", &rescued->transform());
    GameObject* joiner = GameObject::Create("Joiner");
    // The object is only marked here. Until the next frame's sweep the tree can still change, and
    // the steps below use that gap.
    Destroy(doomed);
    GameObject* born = GameObject::Create("Born", &doomed->transform());
    EXPECT_TRUE(born->IsBeingDestroyed());
    EXPECT_TRUE(grandchild->IsBeingDestroyed());

    // Leaving the dying parent clears the state for the whole moved subtree, so the grandchild is
    // saved as well.
    rescued->transform().SetParent(nullptr);
    joiner->transform().SetParent(&doomed->transform());
    EXPECT_FALSE(rescued->IsBeingDestroyed());
    EXPECT_FALSE(grandchild->IsBeingDestroyed());
    EXPECT_TRUE(joiner->IsBeingDestroyed());
    EXPECT_TRUE(doomed->IsBeingDestroyed());

    // Taken before the sweep, while all three objects still exist.
    const Ref<GameObject> joinerRef(joiner), bornRef(born), grandchildRef(grandchild);
    context.RunFrame(kFrame);
    EXPECT_FALSE(joinerRef);
    EXPECT_FALSE(bornRef);
    EXPECT_TRUE(grandchildRef);
    EXPECT_EQ(GameObject::Find("Rescued"), rescued);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    GameObject* object = GameObject::Create("Timed");
    Ref<GameObject> ref(object);
    Destroy(object, 3.0f);
    // Set after Destroy was called, so the delay has to be counted in scaled time as it passes and
    // not fixed in frames beforehand.
    Time::SetTimeScale(0.5f);
    // 3 s of scaled time at half speed is 6 s of frames.
    for (int i = 0; i < 359; ++i) {
        // 359 frames at half speed make 359 / 120, about 2.99 s, just short of the delay.
        context.RunFrame(kFrame);
    }
    EXPECT_TRUE(ref);
    // The 360th frame reaches 3 s give or take float rounding, so one more frame is allowed before
    // the object must be gone.
    context.RunFrame(kFrame);
    context.RunFrame(kFrame);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* object = GameObject::Create("Holder");
    auto* recorder = object->AddComponent<Recorder>(journal, "r");
    Ref<Recorder> ref(recorder);
    // Destroying a component is swept at the end of the frame as well, but it must take neither
    // the object nor its name entry with it.
    Destroy(recorder);
    context.RunFrame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("Holder"), object);
}

TEST_F(LifecycleTest, FindByNamePathAndTagSeesOnlyActiveObjects) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Control_Panel", &canvas->transform());
    panel->SetTag("WALL");
    EXPECT_EQ(GameObject::Find("Control_Panel"), panel);
    EXPECT_EQ(GameObject::Find("Canvas/Control_Panel"), panel);
    EXPECT_EQ(GameObject::FindWithTag("WALL"), panel);
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Control_Panel"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("WALL").empty());
    // The search among children must still work on an inactive panel, because code that wants to
    // switch it on again has to reach it.
    EXPECT_EQ(canvas->transform().Find("Control_Panel"), &panel->transform())
        << "a transform finds inactive children";
}

}  // namespace

namespace {

class PauseListener : public engine::Behaviour {
public:
    // Keeps every value and not just the latest, so a repeated call would show up as an extra
    // entry.
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

}  // namespace

// Each change of the application's place reaches every active behaviour once, in the next frame;
// a repeated report is no change, and an inactive object hears nothing.
TEST(ApplicationPauseTest, EachChangeReachesActiveBehavioursInTheNextFrame) {
    engine::Context context;
    auto* active = engine::GameObject::Create("Active")->AddComponent<PauseListener>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    auto* inactive = hidden->AddComponent<PauseListener>();
    hidden->SetActive(false);
    context.RunFrame(0.02f);

    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(true);
    // The application's own state changes at once, but listeners hear of it only when the next
    // frame runs.
    EXPECT_TRUE(active->heard.empty());
    EXPECT_TRUE(engine::Application::isPaused());
    context.RunFrame(0.02f);
    EXPECT_EQ(active->heard, (std::vector<bool>{true}));
    engine::Application::NotifyPause(false);
    context.RunFrame(0.02f);
    EXPECT_EQ(active->heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(inactive->heard.empty());
}

// Each context numbers its objects from the same first slot, so without its own epoch a handle
// kept from an earlier context would read as whatever the later one made first.
TEST(RefAcrossContextsTest, AHandleFromAnotherContextResolvesToNothing) {
    // Declared outside the block so that it outlives the context its object belonged to.
    Ref<engine::GameObject> kept;
    {
        engine::Context first;
        kept = engine::GameObject::Create("First");
        ASSERT_TRUE(kept);
    }
    engine::Context second;
    engine::GameObject* newcomer = engine::GameObject::Create("Second");
    // Guards the test itself: with a different slot, the null below would prove nothing about the
    // epoch.
    EXPECT_EQ(newcomer->id().index, kept.id().index) << "the fixture relies on the slot being reused";
    EXPECT_EQ(kept.Get(), nullptr);
    {
        engine::Context inner;
        // The pointer is still valid, but the inner context is the current one and does not own
        // the object.
        EXPECT_EQ(Ref<engine::GameObject>(newcomer).Get(), nullptr) << "nor one of an enclosing context";
        EXPECT_EQ(engine::GameObject::Create("Inner")->id().index, newcomer->id().index);
    }
    // With the inner context gone the outer one is current again, and the same object resolves.
    EXPECT_EQ(Ref<engine::GameObject>(newcomer).Get(), newcomer);
}
