// Splits a text with colour tags into runs of one colour, and strips the tags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Tags understood: <color=#RRGGBB>, <color=#RRGGBBAA> and the common colour names (red, white, ...)
// closed by </color>; <b>..</b>; <i>..</i>. Tags nest. Anything else that looks like a tag (an
// unknown name, a bad colour, a closing tag with nothing open, a '<' with no '>') is kept as
// literal text, so a translator's stray '<' never swallows a sentence. Tags left open end with
// the text. A tag's colour keeps the base colour's alpha as a factor, so a fading label fades
// its coloured words too.
class RichText {
public:
    // Adjacent runs with the same style are merged; empty runs are dropped.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor);
    // The text as displayed: exactly the characters of the runs Parse makes.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
