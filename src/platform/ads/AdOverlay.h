// The desktop stand-in's full-screen "advertisement": a canvas over everything with a countdown.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdFormat.h"

#include <string>

namespace platform {

// A view only: the desktop ad manager decides when the countdown moves and when the ad ends, and
// reads the close button through CloseRequested. The overlay survives scene loads, and its opaque
// background takes every touch, so the game under it sees none while the ad plays.
class AdOverlay : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Advertisement_Overlay";
    static constexpr const char* kCloseButtonName = "Ad_Close_Button";
    // Above every canvas the game makes.
    static constexpr int kSortingOrder = 32000;

    static AdOverlay* Open(AdFormat format, const std::string& placement);

    // The countdown line while seconds remain; at zero, what the end means for this format.
    void ShowRemaining(float seconds);
    void SetCloseAvailable(bool available);
    bool CloseAvailable() const;
    // The close button was pressed since the overlay opened.
    bool CloseRequested() const { return closeRequested; }
    void Close();

    engine::Ref<engine::Text> Countdown_Text;
    engine::Ref<engine::GameObject> Close_Button;

protected:
    // The back key is the ad's while it is on screen: it closes the ad once the close button is
    // offered, as the button would, and does nothing before.
    void Update() override;

private:
    AdFormat format = AdFormat::Rewarded;
    bool closeRequested = false;
};

}  // namespace platform
