// Counts what a run keeps alive (objects, coroutines, resident memory) for leak checks over long runs.
#include "automation/LiveCensus.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include <unistd.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace automation {
namespace {

// Measures how many engine objects, coroutines and bytes are alive, leaving out what is about to
// go away. A first pass collects the left-out objects into a set; Take then subtracts their
// subtrees from the engine's own totals, while Inventory lists the scenes by name and type and
// removes the same subtrees. Both use the ancestor check so that a left-out object under another
// left-out one is not subtracted twice. Difference turns two inventories into text.
bool HasListedAncestor(const engine::GameObject& object,
                       const std::unordered_set<const engine::GameObject*>& listed) {
    for (const engine::Transform* parent = object.transform().parent(); parent != nullptr;
         parent = parent->parent()) {
        if (listed.contains(&parent->gameObject())) {
            return true;
        }
    }
    return false;
}

void CountSubtree(const engine::GameObject& object, const engine::CoroutineScheduler& scheduler,
                  LiveCounts& into) {
    // A game object counts as one and each of its components as one more, so an object with three
    // components adds 4. Take subtracts this from LiveCount, so both must count in the same unit.
    into.objects += static_cast<int>(object.GetAllComponents().size()) + 1;
    for (const auto& component : object.GetAllComponents()) {
        // Coroutines are looked up by the id of a Behaviour, so other components add none.
        if (const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get())) {
            into.coroutines += scheduler.CountFor(behaviour->id());
        }
    }
    for (const engine::Transform* child : object.transform().GetChildren()) {
        CountSubtree(child->gameObject(), scheduler, into);
    }
}

std::string TypeName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler returns a buffer from malloc, hence std::free as the deleter.
    // "N6engine11CanvasGroupE" becomes "engine::CanvasGroup".
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    // Falls back to the raw name if demangling fails. The string is built before the buffer is
    // freed.
    return status == 0 && readable ? readable.get() : mangled;
}

void ListSubtree(const engine::GameObject& object, std::map<std::string, int>& into) {
    into["object " + object.name()] += 1;
    for (const auto& component : object.GetAllComponents()) {
        into["component " + TypeName(*component)] += 1;
    }
    for (const engine::Transform* child : object.transform().GetChildren()) {
        ListSubtree(child->gameObject(), into);
    }
}

// Every object Take leaves out, roots only (their subtrees go with them).
std::unordered_set<const engine::GameObject*> LeftOutRoots(engine::Context& context,
                                                           const LiveCensus::Transient& transient) {
    std::unordered_set<const engine::GameObject*> leftOut;
    for (engine::Scene* scene : {&context.scenes.active(), &context.scenes.persistent()}) {
        for (const auto& object : scene->objects()) {
            // An empty Transient is allowed and is tested before the call; Everything passes one.
            if (object->IsBeingDestroyed() || (transient && transient(*object))) {
                leftOut.insert(object.get());
            }
        }
    }
    for (const auto& pending : context.destroyQueue) {
        // A queued target may be gone or may not be a game object; the cast gives null for both
        // and they are skipped.
        if (auto* object = dynamic_cast<engine::GameObject*>(engine::ResolveObject(pending.target))) {
            leftOut.insert(object);
        }
    }
    // The set can hold an object together with one of its descendants, so callers start from the
    // topmost with HasListedAncestor.
    return leftOut;
}

}  // namespace

std::map<std::string, int> LiveCensus::Inventory(const Transient& transient) {
    engine::Context& context = engine::Context::Current();
    const auto leftOut = LeftOutRoots(context, transient);
    std::map<std::string, int> inventory;
    for (engine::Scene* scene : {&context.scenes.active(), &context.scenes.persistent()}) {
        for (const auto& object : scene->objects()) {
            if (object->transform().parent() == nullptr && !leftOut.contains(object.get())) {
                // Left-out objects further down are skipped by the walk below the root.
                std::map<std::string, int> subtree;
                ListSubtree(*object, subtree);
                for (const auto& [name, count] : subtree) {
                    inventory[name] += count;
                }
            }
        }
    }
    // The walk above counted left-out objects under kept roots; take those subtrees back out.
    for (const engine::GameObject* object : leftOut) {
        // Left-out scene roots were not added above, so there is nothing to remove for them. An
        // object under another left-out one goes with that one's subtree.
        if (object->transform().parent() != nullptr && !HasListedAncestor(*object, leftOut)) {
            std::map<std::string, int> subtree;
            ListSubtree(*object, subtree);
            for (const auto& [name, count] : subtree) {
                // Entries that reach zero are erased, so an inventory names just what is present.
                if ((inventory[name] -= count) == 0) {
                    inventory.erase(name);
                }
            }
        }
    }
    return inventory;
}

std::string LiveCensus::Difference(const std::map<std::string, int>& before,
                                   const std::map<std::string, int>& after) {
    std::map<std::string, int> change;
    for (const auto& [name, count] : after) {
        // A new entry starts at zero, so names found on one side alone still work: before {A: 3}
        // and after {A: 1, B: 2} give "-2 A, +2 B".
        change[name] += count;
    }
    for (const auto& [name, count] : before) {
        change[name] -= count;
    }
    std::string text;
    for (const auto& [name, delta] : change) {
        if (delta != 0) {
            text += (text.empty() ? "" : ", ") + std::string(delta > 0 ? "+" : "") + std::to_string(delta) +
                    " " + name;
        }
    }
    return text.empty() ? "no difference" : text;
}

LiveCounts LiveCensus::Take(const Transient& transient) {
    engine::Context& context = engine::Context::Current();
    const auto leftOut = LeftOutRoots(context, transient);
    LiveCounts excluded;
    for (const engine::GameObject* object : leftOut) {
        // Skips nested left-out objects, which the walk from their ancestor already counts. With
        // 100 live, a left-out object with four components and a child with one takes off 5 + 2,
        // leaving 93.
        if (!HasListedAncestor(*object, leftOut)) {
            CountSubtree(*object, context.coroutines, excluded);
        }
    }
    LiveCounts counts;
    counts.objects = context.objects.LiveCount() - excluded.objects;
    counts.coroutines = context.coroutines.RunningCount() - excluded.coroutines;
    counts.residentBytes = ResidentBytes();
    return counts;
}

long long LiveCensus::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long sizePages = 0;
    long long residentPages = 0;
    // The first two fields of statm are total and resident size in pages. A file that cannot be
    // opened fails the read as well and gives 0.
    if (!(statm >> sizePages >> residentPages)) {
        return 0;
    }
    return residentPages * static_cast<long long>(sysconf(_SC_PAGESIZE));
}

}  // namespace automation
