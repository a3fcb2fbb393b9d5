// Which writing system a character belongs to, as far as picking a font and breaking lines needs.
#pragma once

namespace engine {

enum class UnicodeScript {
    // Latin (Vietnamese included), Greek, Cyrillic, digits, punctuation and anything unknown.
    Common,
    Thai,
    Hangul,
    // Hiragana, katakana and the Japanese-only punctuation.
    Kana,
    // Ideographs and CJK punctuation, shared by Chinese and Japanese.
    Han,
};

UnicodeScript ScriptOf(char32_t c);
// Combining marks (Thai vowels above and below, tone marks, combining diacritics): drawn over the
// character before them, never the start of a line.
bool IsCombiningMark(char32_t c);
// A line may break before this character even without a space (ideographs, kana, Thai).
bool BreaksAnywhere(char32_t c);
// Closing punctuation and small kana, which a line must not start with.
bool IsNoBreakBefore(char32_t c);

}  // namespace engine
