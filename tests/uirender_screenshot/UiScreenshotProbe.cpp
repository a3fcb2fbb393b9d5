// Draws texts in English, Korean, Japanese, Thai and Russian on dark panels and checks each has ink.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/uirender/FontLibrary.h"
#include "engine/uirender/UiRenderer.h"

namespace {

using engine::Vector2;

// Opens a 1280 by 720 window, lays out one panel and one label per sample on a canvas, runs a few
// frames and measures the text in the pixels read back. Place positions both rectangles, and
// InkShare later scans the label's canvasRect in the captured image, so layout and image have to
// share one scale. The Text pointers keep the order of kSamples, which lets one index give both
// name and area. The exit code is 0 for a pass, 1 for a failed window, capture or ink check, 2 for
// a wrong argument count and kSkipped for a missing font.
struct Sample {
    const char* name;
    const char* words;
};

// Reported as a skip by the test script.
constexpr int kSkipped = 77;

const Sample kSamples[] = {
    {"English", "HEAD SHOT  Reload"}, {"Korean", "헤드샷 재장전"},    {"Japanese", "ヘッドショット 撃破"},
    {"Thai", "เฮดช็อต สังหาร"},         {"Russian", "ХЕДШОТ Убийство"},
};

// The cast is unchecked, so the object must have been created with a RectTransform. Both anchors
// sit at the parent's lower left corner, which makes the size delta the full size and the position
// an offset from that corner.
engine::RectTransform& Place(engine::GameObject* object, Vector2 centre, Vector2 size) {
    auto& rect = static_cast<engine::RectTransform&>(object->transform());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
}

// The share of the area's pixels that differ clearly from the panel colour behind the text.
double InkShare(const engine::PngImage& image, const engine::Rect& area, const int panel[3]) {
    int ink = 0, total = 0;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
            // Screen y runs up; the image's rows run down.
            const int row = image.height - 1 - y;
            const uint8_t* p = &image.pixels[(static_cast<size_t>(row) * image.width + x) * image.channels];
            const int difference =
                std::abs(p[0] - panel[0]) + std::abs(p[1] - panel[1]) + std::abs(p[2] - panel[2]);
            // The summed difference of text and panel colour is about 650, so 120 ignores small
            // rounding errors but still counts fairly faint glyph edges.
            ink += difference > 120 ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<double>(ink) / total : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: uirender_screenshot_probe OUTPUT.png\n");
        return 2;
    }
    for (const engine::FontSlot& slot : engine::FontLibrary::DefaultSlots()) {
        // Fallback slots may be missing; for the others only the first path is checked.
        if (slot.role != "fallback" && !std::filesystem::exists(slot.paths.front())) {
            std::printf("skipped: %s is not installed\n", slot.paths.front().c_str());
            return kSkipped;
        }
    }
    auto opened = engine::Window::Open("UI languages", 1280, 720);
    if (!opened.window) {
        std::fprintf(stderr, "no window: %s\n", opened.error.c_str());
        return 1;
    }
    int code = 0;
    {
        engine::Context context;
        engine::Screen::SetResolution(opened.window->width(), opened.window->height());
        auto& renderer = context.System<engine::Renderer>();
        renderer.AttachWindow(opened.window.get());
        engine::UiRenderer::Current();

        auto* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
        canvasObject->AddComponent<engine::Canvas>();
        const engine::Color panelColour{0.07f, 0.08f, 0.10f, 1};
        std::vector<engine::Text*> texts;
        // The count must match kSamples. Centres run from y 620 down to 140, so the 100-high
        // panels leave gaps of 20 and stay on screen.
        for (int i = 0; i < 5; ++i) {
            const Vector2 centre{640, 620 - 120.0f * static_cast<float>(i)};
            auto* panel = engine::GameObject::CreateWith<engine::RectTransform>(
                std::string(kSamples[i].name) + "_Panel", &canvasObject->transform());
            Place(panel, centre, {900, 100});
            panel->AddComponent<engine::Image>()->color = panelColour;
            auto* label = engine::GameObject::CreateWith<engine::RectTransform>(kSamples[i].name,
                                                                                &canvasObject->transform());
            Place(label, centre, {860, 90});
            auto* text = label->AddComponent<engine::Text>();
            text->text = kSamples[i].words;
            text->fontSize = 48;
            text->alignment = engine::TextAnchor::MiddleCenter;
            text->color = {0.94f, 0.94f, 0.92f, 1};
            texts.push_back(text);
        }
        for (int frame = 0; frame < 3; ++frame) {
            opened.window->PumpEvents([](const auto&) {});
            // Clearing has to come before RunFrame, or it would wipe what the frame drew.
            opened.window->Clear(0.10f, 0.09f, 0.13f);
            context.RunFrame(1.0f / 60);
        }
        std::string error;
        engine::PngImage image;
        // The picture is saved before any ink is measured, so it remains for inspection when a
        // language fails. If saving fails, the pixels are not read and error keeps the first
        // cause.
        if (!renderer.SaveScreenshot(argv[1], &error) || !renderer.backend().ReadPixels(image, error)) {
            std::fprintf(stderr, "no screenshot: %s\n", error.c_str());
            code = 1;
        }
        // The panel colour in bytes: 0.07, 0.08 and 0.10 times 255 give about 18, 20 and 26.
        // Change it together with panelColour.
        const int panel[3] = {18, 20, 26};
        // A failed capture skips this loop, and the first language out of range ends it.
        for (size_t i = 0; code == 0 && i < texts.size(); ++i) {
            const engine::Rect area = texts[i]->rectTransform()->canvasRect();
            const double share = InkShare(image, area, panel);
            std::printf("%-9s ink %.1f%%\n", kSamples[i].name, share * 100);
            // A line of 48-pixel glyphs covers a few per cent of its box at least; a box filled
            // with light would mean the glyph atlas was drawn as solid quads.
            if (share < 0.03 || share > 0.5) {
                std::fprintf(stderr, "%s: the text area has %.1f%% ink\n", kSamples[i].name, share * 100);
                code = 1;
            }
        }
        // Detaches the window before the context, and the renderer with it, goes away.
        renderer.AttachWindow(nullptr);
    }
    return code;
}
