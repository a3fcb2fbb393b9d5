// Checks a stage frame's HUD against its layout: the fire button, health bar and pause button are
// drawn in their own colours where the layout put them, and the view away from the HUD is the scene.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/PngImage.h"

#include "gameplay/GameplayNames.h"

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "HUD screenshot check: %s\n", why.c_str());
    return 1;
}

struct Pixel {
    int r, g, b;
    double Luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
    std::string Text() const { return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b); }
};

// Picture rows from the top; rects from the game in screen pixels from the lower left.
struct Box {
    double x0, y0, x1, y1;  // picture coordinates, y down
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

class Picture {
public:
    explicit Picture(const engine::PngImage& image) : image(image) {}
    Pixel At(double x, double y) const {
        const int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
        const int py = std::clamp(static_cast<int>(y), 0, image.height - 1);
        const uint8_t* p = &image.pixels[(static_cast<size_t>(py) * image.width + px) * image.channels];
        return {p[0], p[1], p[2]};
    }
    size_t Colours(const Box& b) const {
        std::set<int> colours;
        for (double y = b.y0; y < b.y1; y += 2) {
            for (double x = b.x0; x < b.x1; x += 2) {
                const Pixel p = At(x, y);
                colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
            }
        }
        return colours.size();
    }

private:
    const engine::PngImage& image;
};

// The HUD's warm accent (the fire ring, the health fill): red well above blue.
bool Warm(const Pixel& p) {
    return p.r >= 150 && p.r - p.b >= 80 && p.r >= p.g;
}
bool White(const Pixel& p) {
    return p.r >= 200 && p.g >= 200 && p.b >= 190;
}

bool Apart(const Box& a, const Box& b, double margin) {
    return a.x1 + margin <= b.x0 || b.x1 + margin <= a.x0 || a.y1 + margin <= b.y0 || b.y1 + margin <= a.y0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return Fail("usage: hud_screenshot_probe PICTURE RECTS");
    }
    engine::PngImage image;
    std::string error;
    if (!engine::PngImage::LoadPng(argv[1], image, error)) {
        return Fail(error);
    }
    const Picture picture(image);
    const double height = image.height;

    std::map<std::string, Box> boxes;
    std::ifstream rects(argv[2]);
    std::string line;
    while (std::getline(rects, line)) {
        std::istringstream fields(line);
        std::string name;
        double x, y, w, h;
        if (fields >> name >> x >> y >> w >> h) {
            boxes[name] = {x, height - (y + h), x + w, height - y};
        }
    }
    for (const char* name : {"Shot_Button", "Player_HP_Img", "Exit_Button"}) {
        if (!boxes.contains(name)) {
            return Fail(std::string("no rectangle for ") + name + " in " + argv[2]);
        }
        const Box& b = boxes[name];
        if (b.w() < 8 || b.h() < 8 || b.x0 < 0 || b.y0 < 0 || b.x1 > image.width || b.y1 > height) {
            return Fail(std::string(name) + " lies outside the " + std::to_string(image.width) + "x" +
                        std::to_string(image.height) + " picture");
        }
    }

    const Box whole{0, 0, static_cast<double>(image.width), height};
    if (const size_t colours = picture.Colours(whole); colours < 64) {
        return Fail("only " + std::to_string(colours) + " distinct colours: the frame is blank");
    }

    // The fire button: a warm ring round its middle, at about five sixths of its half width.
    const Box& fire = boxes[GameplayNames::Shot_Button];
    int warm = 0;
    constexpr int kRingSamples = 24;
    for (int i = 0; i < kRingSamples; ++i) {
        const double a = 2 * 3.14159265 * i / kRingSamples;
        const Pixel p =
            picture.At(fire.cx() + std::cos(a) * fire.w() * 0.41, fire.cy() + std::sin(a) * fire.h() * 0.41);
        warm += Warm(p) ? 1 : 0;
    }
    if (warm < kRingSamples * 3 / 4) {
        return Fail("the fire button's ring is not drawn at its place: " + std::to_string(warm) + " of " +
                    std::to_string(kRingSamples) + " ring points warm, centre pixel " +
                    picture.At(fire.cx(), fire.cy()).Text());
    }

    // The health bar: a player seven seconds in still has most of his health, so the bar's left
    // end is filled in the warm colour along its middle line.
    const Box& bar = boxes["Player_HP_Img"];
    int filled = 0;
    constexpr int kBarSamples = 16;
    for (int i = 0; i < kBarSamples; ++i) {
        filled += Warm(picture.At(bar.x0 + bar.w() * (0.02 + 0.3 * i / kBarSamples), bar.cy())) ? 1 : 0;
    }
    if (filled < kBarSamples - 2) {
        return Fail("the health bar is not drawn at its place: " + std::to_string(filled) + " of " +
                    std::to_string(kBarSamples) + " points warm, first " +
                    picture.At(bar.x0 + 4, bar.cy()).Text());
    }

    // The pause button: a dark box with two light bars a tenth of its width either side of the
    // middle, the gap between them dark again.
    const Box& pause = boxes["Exit_Button"];
    const Pixel left = picture.At(pause.cx() - pause.w() * 0.10, pause.cy());
    const Pixel right = picture.At(pause.cx() + pause.w() * 0.10, pause.cy());
    const Pixel gap = picture.At(pause.cx(), pause.cy());
    const Pixel corner = picture.At(pause.x0 + pause.w() * 0.12, pause.y0 + pause.h() * 0.5);
    if (!White(left) || !White(right) || gap.Luminance() > 90 || corner.Luminance() > 90) {
        return Fail("the pause button is not drawn at its place: bars " + left.Text() + " and " +
                    right.Text() + ", gap " + gap.Text() + ", edge " + corner.Text());
    }

    // Away from the HUD the picture is the scene: the sky over the street's middle below the top
    // bar, and the street's left side, checked to be well clear of the three elements.
    const Box scene[] = {{0.30 * image.width, 0.17 * height, 0.62 * image.width, 0.21 * height},
                         {0.02 * image.width, 0.45 * height, 0.20 * image.width, 0.70 * height}};
    for (const Box& region : scene) {
        for (const auto& [name, box] : boxes) {
            if (!Apart(region, box, 40)) {
                return Fail("the scene sample lies next to " + name + ": the layout moved, move the sample");
            }
        }
        int hudLike = 0, count = 0;
        for (double y = region.y0; y < region.y1; y += 3) {
            for (double x = region.x0; x < region.x1; x += 3) {
                const Pixel p = picture.At(x, y);
                hudLike += Warm(p) && p.r >= 220 ? 1 : 0;
                ++count;
            }
        }
        if (hudLike > count / 50) {
            return Fail("HUD colours where the scene should be: " + std::to_string(hudLike) + " of " +
                        std::to_string(count) + " points");
        }
    }
    if (picture.Colours(scene[1]) < 8) {
        return Fail("the street's side is one flat colour: the scene is not drawn");
    }
    std::printf("HUD screenshot check: fire ring %d/%d warm, health bar %d/%d, pause bars %s and %s\n", warm,
                kRingSamples, filled, kBarSamples, left.Text().c_str(), right.Text().c_str());
    return 0;
}
