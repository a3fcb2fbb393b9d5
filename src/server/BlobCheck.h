// Whether a text is a well-formed backup blob, checked before the service stores it.
#pragma once

#include <string>

namespace server {

// The blob is a JSON object of numbered sections ("0" to "7", "20" to "28"), each named once and
// an array of integers 0 to 255; sections 0, 1, 3, 4, 5 and 6 are present, and every section has a
// size its layout allows (the player section 208 bytes, whole weapon cards, whole areas, ten areas
// at most per area section, ...). The game checks the blob against its own tables again when it
// applies one; this check keeps anything else out of the store.
struct BlobCheck {
    // Empty when the blob is well formed, else the reason.
    static std::string Problem(const std::string& blob);
};

}  // namespace server
