// The enabled root canvases of the context, in draw order, and the layout pass before drawing.
#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class Canvas;
class GameObject;

class CanvasRegistry : public FrameSystem {
public:
    FramePlace place() const override { return FramePlace::Canvases; }

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);

    // Root canvases, lowest sortingOrder first (the draw order); hit tests walk it backwards.
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;

    // Lays out every active layout group and brings every rectangle up to date with the screen.
    void UpdateLayout();
    // Layout runs before anything is drawn, after the frame's updates have changed the tree.
    void Render() override { UpdateLayout(); }

    static CanvasRegistry& Current();

    // Every canvas draws its text this many times its font size (a reader's text size setting);
    // rectangles keep their size.
    void SetTextScale(float scale) { textScale = scale > 0 ? scale : 1; }
    float TextScale() const { return textScale; }

private:
    static void ReconcileTree(const GameObject& object);

    // Registration order; entries leave when their canvas is disabled or destroyed.
    std::vector<Canvas*> canvases;
    float textScale = 1;
};

}  // namespace engine
