// Tracer lines: ribbons that face the camera, widths and colours along the line, fading out.
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "RenderFixture.h"
#include "engine/core/Time.h"

namespace engine::testing {
namespace {

// The tests build lines in front of a camera, render frames, and inspect the billboard vertices
// and line count the renderer recorded. Geometry is read from the first pass of the latest frame,
// so a camera must exist and a frame must have run before Batches is called.
class LineFixture : public RenderFixture {
protected:
    LineRenderer* MakeTracer(std::vector<Vector3> points) {
        auto* line = GameObject::Create("Tracer")->AddComponent<LineRenderer>();
        line->SetPositions(std::move(points));
        return line;
    }
    const std::vector<BillboardBatch>& Batches() const { return renderer.lastFrame().passes[0].billboards; }
};

TEST_F(LineFixture, EachSegmentIsARibbonAcrossTheViewWithWidthAndColourAlongTheLine) {
    MakeCamera("Cam");  // at the origin looking along +Z
    LineRenderer* line = MakeTracer({{0, 0, 10}, {4, 0, 10}, {8, 0, 10}});
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->startColor = {1, 1, 0, 1};
    line->endColor = {1, 0, 0, 1};
    line->additive = false;
    Frames(1);
    ASSERT_EQ(Batches().size(), 1u);
    const auto& vertices = Batches()[0].vertices;
    // Three points make two segments, and each segment takes six vertices.
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_FALSE(Batches()[0].additive);
    EXPECT_FALSE(Batches()[0].round);
    // The line runs along X and the view along Z, so the width lies along Y.
    for (const BillboardVertex& v : vertices) {
        EXPECT_NEAR(v.position.z, 10, 1e-4);
    }
    // Returns -1 when no vertex lies at x, which fails every width check below.
    auto halfWidthAt = [&](float x) {
        for (const BillboardVertex& v : vertices) {
            if (std::abs(v.position.x - x) < 1e-4f) {
                return std::abs(v.position.y);
            }
        }
        return -1.0f;
    };
    EXPECT_NEAR(halfWidthAt(0), 0.1f, 1e-4);
    // Halfway along, the width is (0.2 + 0.6) / 2 = 0.4, so each edge is 0.2 from the line.
    EXPECT_NEAR(halfWidthAt(4), 0.2f, 1e-4);
    EXPECT_NEAR(halfWidthAt(8), 0.3f, 1e-4);
    for (const BillboardVertex& v : vertices) {
        if (std::abs(v.position.x - 4) < 1e-4f) {
            EXPECT_NEAR(v.color.g, 0.5f, 1e-4);
        }
    }
    EXPECT_EQ(renderer.stats().lines, 1);
}

TEST_F(LineFixture, ATracerFadesOverItsFadeTimeAndIsDrawnNoMore) {
    MakeCamera("Cam");
    LineRenderer* line = MakeTracer({{0, 0, 10}, {0, 5, 20}});
    line->fadeTime = 0.5f;  // 30 frames
    Frames(15);
    ASSERT_EQ(Batches().size(), 1u);
    // Fifteen frames are half the fade. One frame changes alpha by about 0.033, so the tolerance
    // of 0.02 would catch a fade that is a frame early or late.
    EXPECT_NEAR(Batches()[0].vertices[0].color.a, 0.5f, 0.02f);
    Frames(15);
    EXPECT_TRUE(Batches().empty());
    EXPECT_EQ(renderer.stats().lines, 0);

    line->SetPositions({{0, 0, 10}, {1, 0, 10}});
    Frames(1);
    EXPECT_EQ(renderer.stats().lines, 1) << "new points start the fade again";
}

TEST_F(LineFixture, TooFewPointsOrASegmentSeenEndOnDrawNoGeometry) {
    MakeCamera("Cam");
    // A single point has no segment to draw.
    MakeTracer({{0, 0, 10}});
    // This segment is parallel to the view, so no sideways direction exists to give the ribbon its
    // width.
    MakeTracer({{0, 0, 5}, {0, 0, 15}});  // straight away from the eye
    Frames(1);
    EXPECT_TRUE(Batches().empty());
}

}  // namespace
}  // namespace engine::testing
