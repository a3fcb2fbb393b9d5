// The two kinds of full-screen advertisement the game shows.
#pragma once

#include <string_view>

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

constexpr std::string_view AdFormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

// "a rewarded ad", "an interstitial ad", for log lines.
constexpr std::string_view AnAdOf(AdFormat format) {
    return format == AdFormat::Rewarded ? "a rewarded ad" : "an interstitial ad";
}

}  // namespace platform
