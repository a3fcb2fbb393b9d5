// Which writing system a character belongs to, as far as picking a font and breaking lines needs.
#include "engine/uirender/UnicodeScript.h"

namespace engine {
namespace {

constexpr bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

}  // namespace

UnicodeScript ScriptOf(char32_t c) {
    if (In(c, 0x0E00, 0x0E7F)) {
        return UnicodeScript::Thai;
    }
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7AF) ||
        In(c, 0xD7B0, 0xD7FF)) {
        return UnicodeScript::Hangul;
    }
    if (In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F)) {
        return UnicodeScript::Kana;
    }
    if (In(c, 0x2E80, 0x2FDF) || In(c, 0x3000, 0x303F) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) ||
        In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFF65) || In(c, 0x20000, 0x3134F)) {
        return UnicodeScript::Han;
    }
    return UnicodeScript::Common;
}

bool IsCombiningMark(char32_t c) {
    // Thai: MAI HAN-AKAT, the vowels above and below, and the tone and other marks.
    if (c == 0x0E31 || In(c, 0x0E34, 0x0E3A) || In(c, 0x0E47, 0x0E4E)) {
        return true;
    }
    return In(c, 0x0300, 0x036F) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x20D0, 0x20FF) ||
           In(c, 0x3099, 0x309A);
}

bool BreaksAnywhere(char32_t c) {
    const UnicodeScript script = ScriptOf(c);
    return script == UnicodeScript::Han || script == UnicodeScript::Kana || script == UnicodeScript::Thai;
}

bool IsNoBreakBefore(char32_t c) {
    switch (c) {
        case U'、':
        case U'。':
        case U'，':
        case U'．':
        case U'！':
        case U'？':
        case U'：':
        case U'；':
        case U'」':
        case U'』':
        case U'）':
        case U'】':
        case U'〉':
        case U'》':
        case U'ー':
        case U'・':
        case U'ぁ':
        case U'ぃ':
        case U'ぅ':
        case U'ぇ':
        case U'ぉ':
        case U'っ':
        case U'ゃ':
        case U'ゅ':
        case U'ょ':
        case U'ァ':
        case U'ィ':
        case U'ゥ':
        case U'ェ':
        case U'ォ':
        case U'ッ':
        case U'ャ':
        case U'ュ':
        case U'ョ':
        case U'!':
        case U'?':
        case U'.':
        case U',':
        case U':':
        case U';':
        case U')':
        case U'%':
            return true;
        default:
            // Thai vowels that follow their consonant (SARA A, AA, AM) and the repetition mark.
            return c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0E46 ||
                   IsCombiningMark(c);
    }
}

}  // namespace engine
