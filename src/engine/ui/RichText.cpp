// Splits a text with colour tags into runs of one colour, and strips the tags.
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct Style {
    Color color;
    bool bold = false;
    bool italic = false;
};

enum class TagKind { ColorOpen, ColorClose, BoldOpen, BoldClose, ItalicOpen, ItalicClose };

struct Tag {
    TagKind kind;
    Color color;
    size_t length;  // characters from '<' to '>' inclusive
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<Color> NamedColor(std::string_view name) {
    static const std::array<std::pair<std::string_view, Color>, 12> names{{
        {"white", Color::white()},
        {"black", Color::black()},
        {"red", Color::red()},
        {"green", Color{0, 0.5f, 0, 1}},
        {"lime", Color::green()},
        {"blue", Color::blue()},
        {"yellow", Color{1, 1, 0, 1}},
        {"cyan", Color::cyan()},
        {"magenta", Color::magenta()},
        {"grey", Color::gray()},
        {"gray", Color::gray()},
        {"orange", Color{1, 0.647f, 0, 1}},
    }};
    for (const auto& [key, value] : names) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<Color> ParseColorValue(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        // Only the tag forms, not the bare digits Color::FromHex also takes.
        if (value.size() != 7 && value.size() != 9) {
            return std::nullopt;
        }
        return Color::FromHex(value);
    }
    return NamedColor(Lower(value));
}

// Reads the tag that starts at text[at] == '<'; nothing when it is not one we understand.
std::optional<Tag> ReadTag(std::string_view text, size_t at) {
    const size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(at + 1, close - at - 1);
    const size_t length = close - at + 1;
    const std::string lower = Lower(body);
    if (lower == "/color") {
        return Tag{TagKind::ColorClose, {}, length};
    }
    if (lower == "b") {
        return Tag{TagKind::BoldOpen, {}, length};
    }
    if (lower == "/b") {
        return Tag{TagKind::BoldClose, {}, length};
    }
    if (lower == "i") {
        return Tag{TagKind::ItalicOpen, {}, length};
    }
    if (lower == "/i") {
        return Tag{TagKind::ItalicClose, {}, length};
    }
    if (lower.starts_with("color=")) {
        if (auto color = ParseColorValue(body.substr(6))) {
            return Tag{TagKind::ColorOpen, *color, length};
        }
    }
    return std::nullopt;
}

// One pass shared by Parse and StripTags, so what is stripped is exactly what is styled. Each
// attribute keeps its own depth, so tags closed out of order (<b><color=red>x</b>y</color>) still
// end the attribute they name and y stays red but not bold.
template <class Emit>
void Walk(std::string_view text, Color baseColor, Emit emit) {
    std::vector<Color> colors{baseColor};
    int bolds = 0;
    int italics = 0;
    std::string pending;
    auto flush = [&] {
        if (!pending.empty()) {
            emit(std::move(pending), Style{colors.back(), bolds > 0, italics > 0});
            pending.clear();
        }
    };
    // Applies the tag; false when it closes something that is not open, which stays literal.
    auto apply = [&](const Tag& tag) {
        switch (tag.kind) {
            case TagKind::ColorOpen:
                flush();
                // The label's own alpha still applies, so fading a label fades its coloured words.
                colors.push_back(Color{tag.color.r, tag.color.g, tag.color.b, tag.color.a * baseColor.a});
                return true;
            case TagKind::BoldOpen:
                flush();
                ++bolds;
                return true;
            case TagKind::ItalicOpen:
                flush();
                ++italics;
                return true;
            case TagKind::ColorClose:
                if (colors.size() < 2) {
                    return false;
                }
                flush();
                colors.pop_back();
                return true;
            case TagKind::BoldClose:
                if (bolds == 0) {
                    return false;
                }
                flush();
                --bolds;
                return true;
            case TagKind::ItalicClose:
                if (italics == 0) {
                    return false;
                }
                flush();
                --italics;
                return true;
        }
        return false;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (const std::optional<Tag> tag = ReadTag(text, i); tag && apply(*tag)) {
                i += tag->length;
                continue;
            }
        }
        pending.push_back(text[i++]);
    }
    flush();
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    Walk(text, baseColor, [&](std::string&& piece, const Style& style) {
        if (!runs.empty() && runs.back().color == style.color && runs.back().bold == style.bold &&
            runs.back().italic == style.italic) {
            runs.back().text += piece;
        } else {
            runs.push_back(TextRun{std::move(piece), style.color, style.bold, style.italic});
        }
    });
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    Walk(text, Color::white(), [&](std::string&& piece, const Style&) { plain += piece; });
    return plain;
}

}  // namespace engine
