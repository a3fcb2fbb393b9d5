// Turns the active canvases into the frame's UI draw list: images, fills, texts, masks and group alpha.
#pragma once

#include "engine/uirender/FontLibrary.h"
#include "engine/uirender/GlyphAtlas.h"
#include "engine/uirender/UiDrawList.h"
#include "engine/uirender/UiTextureStore.h"

namespace engine {

class GameObject;
class Image;
class Text;

class UiDrawListBuilder {
public:
    UiDrawListBuilder(FontLibrary& fonts, GlyphAtlas& glyphs, const UiTextureStore& textures)
        : fonts(fonts), glyphs(glyphs), textures(textures) {}

    // Root canvases lowest sortingOrder first; in each, a depth-first walk of the active tree, an
    // object before its children and children in sibling order. Positions are screen pixels.
    void Build(UiDrawList& list);

private:
    struct Clip {
        bool on = false;
        Rect rect;
    };
    struct Walk {
        UiDrawList* list = nullptr;
        float scale = 1;
        int sortingOrder = 0;
    };

    void Visit(const Walk& walk, const GameObject& object, Clip clip, bool isRoot);
    void AddImage(const Walk& walk, const Image& image, const Clip& clip);
    void AddText(const Walk& walk, const Text& text, const Clip& clip);

    FontLibrary& fonts;
    GlyphAtlas& glyphs;
    const UiTextureStore& textures;
};

}  // namespace engine
