// Module-internal: turns Bullet's contact manifolds into enter and exit events, delivered later.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// Pairs are kept by the ids of the two colliders, so a pair is one pair however many manifold
// points or substeps report it, and an event names colliders that may be gone by delivery time.
class ContactTracker {
public:
    // Reads every manifold after one Bullet step and records what is new and what has ended.
    void AfterStep(btDispatcher& dispatcher);
    // Calls the behaviours for everything recorded since the last delivery, each pair and kind
    // once. Runs outside the step; handlers may add, remove or destroy anything.
    void Deliver();
    // A collider left the world: its pairs end without an exit event.
    void Forget(ObjectId collider);

private:
    struct Key {
        ObjectId first, second;
        friend bool operator<(const Key& a, const Key& b) {
            return std::tie(a.first.index, a.first.generation, a.second.index, a.second.generation) <
                   std::tie(b.first.index, b.first.generation, b.second.index, b.second.generation);
        }
    };
    struct Contact {
        Vector3 point;
        Vector3 normal;  // from second towards first
        float separation;
    };
    struct Touch {
        bool trigger = false;
        std::vector<Contact> contacts;
        Vector3 firstVelocity, secondVelocity;
    };
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Key key;
        Touch touch;
    };

    void Record(Kind kind, const Key& key, const Touch& touch);
    void DeliverTrigger(const Event& event);
    void DeliverCollision(const Event& event);

    std::map<Key, bool> active;  // value: trigger pair
    std::vector<Event> pending;
    std::set<std::tuple<int, Key>> recorded;
};

}  // namespace engine::detail
