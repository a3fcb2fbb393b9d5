// Connects the terms agreement screen to the scene flow: agreeing goes on to the main menu,
// disagreeing quits.
#pragma once

// One per run, made on first use.
class AgreeContorolManager {
public:
    static AgreeContorolManager& Instance();

    // Straight on when no agreement is needed; otherwise the agreement screen decides.
    void OnShowAgree();
    void OnAgreeSuccess();
    void OnAgreeFailed();
};
