// The outcome a rewarded or interstitial advertisement reports to the handler that asked for it.
#pragma once

// Stored and compared as ints by the ad layer's callers; keep the numbers.
enum class AD_CALL_BACK_STATE { REWORD_OK = 0, AD_FAIL = 1, AD_END = 2 };
