// Test behaviour that writes every lifecycle call it receives to a shared journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace enginetest {

using Journal = std::vector<std::string>;

// Appends one entry such as "a.Update" to a journal for each lifecycle call, so that tests can
// compare the order of calls across several objects. The journal is held by reference and must
// outlive the component, including the OnDisable and OnDestroy calls at teardown.
class Recorder : public engine::Behaviour {
public:
    Recorder(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

    // Lets a test count frames without searching the journal.
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal.push_back(label + "." + what); }
    Journal& journal;
    std::string label;
};

}  // namespace enginetest
