// Counts what a run keeps alive (objects, coroutines, resident memory) for leak checks over long runs.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace automation {

struct LiveCounts {
    int objects = 0;
    int coroutines = 0;
    // The process's resident set; 0 where the system does not say.
    long long residentBytes = 0;
};

// A count taken in the middle of play sees things that come and go by design: enemies, and
// objects already on their way out (a Destroy with a delay: effects, damage numbers). The census
// leaves out whole subtrees of objects the caller calls transient and of objects due for
// destruction, with their components and their coroutines, so what remains returns to the same
// number whenever play is back where it was, and grows only when something is never let go.
class LiveCensus {
public:
    using Transient = std::function<bool(const engine::GameObject&)>;

    static LiveCounts Take(const Transient& transient);
    static LiveCounts Everything() { return Take({}); }
    // What the counts are made of, for a failure to show what grew: "object NAME" and
    // "component TYPE" with how many of each, over the same objects Take counts.
    static std::map<std::string, int> Inventory(const Transient& transient);
    // "+2 component engine::CanvasGroup, -1 object Shot_Laser": what after has that before has not.
    static std::string Difference(const std::map<std::string, int>& before,
                                  const std::map<std::string, int>& after);
    static long long ResidentBytes();
};

}  // namespace automation
