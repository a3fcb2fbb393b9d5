// A label: string, font size, colour, alignment and optional colour tags.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Name of the font resource; the renderer picks its default when empty.
    std::string font;

    // The coloured runs to draw; one run of the text colour when rich text is off.
    std::vector<TextRun> Runs() const;
    // The characters shown, tags removed when rich text is on.
    std::string displayedText() const;
};

}  // namespace engine
