// A label: string, font size, colour, alignment and optional colour tags.
#include "engine/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    if (!richText) {
        if (text.empty()) {
            return {};
        }
        return {TextRun{text, color}};
    }
    return RichText::Parse(text, color);
}

std::string Text::displayedText() const {
    return richText ? RichText::StripTags(text) : text;
}

}  // namespace engine
