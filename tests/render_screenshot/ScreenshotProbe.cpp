// Checks a screenshot of Engine_Demo: right size, a real picture (many colours), sky at the top.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/render/PngImage.h"

namespace {

// The game's window clear colour; a frame the renderer never drew is this colour throughout.
constexpr int kClear[3] = {26, 23, 33};

int Fail(const std::string& why) {
    std::fprintf(stderr, "screenshot check: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return Fail("usage: render_screenshot_probe FILE WIDTH HEIGHT");
    }
    engine::PngImage image;
    std::string error;
    if (!engine::PngImage::LoadPng(argv[1], image, error)) {
        return Fail(error);
    }
    if (image.width != std::stoi(argv[2]) || image.height != std::stoi(argv[3]) || image.channels < 3) {
        return Fail("unexpected size " + std::to_string(image.width) + "x" + std::to_string(image.height));
    }
    const int channels = image.channels;
    auto pixel = [&](int x, int y, int c) { return int{image.pixels[(y * image.width + x) * channels + c]}; };

    // Distinct colours, quantised to 5 bits a channel so that dithering noise does not count.
    std::set<int> colours;
    for (int y = 0; y < image.height; y += 2) {
        for (int x = 0; x < image.width; x += 2) {
            colours.insert((pixel(x, y, 0) >> 3) << 10 | (pixel(x, y, 1) >> 3) << 5 | (pixel(x, y, 2) >> 3));
        }
    }
    if (colours.size() < 32) {
        return Fail("only " + std::to_string(colours.size()) + " distinct colours: the frame is blank");
    }

    // The top rows are sky: a gradient by height, so each row is nearly one colour, and it is
    // neither black nor the clear colour, and warmer in red than in blue at dusk.
    // Only the right quarter is looked at: the demo's status line is drawn over the top left.
    const int skyRows = image.height / 20;
    const int skyLeft = image.width * 3 / 4;
    long sum[3] = {0, 0, 0};
    for (int y = 0; y < skyRows; ++y) {
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (int x = skyLeft; x < image.width; ++x) {
                lo = std::min(lo, pixel(x, y, c));
                hi = std::max(hi, pixel(x, y, c));
                sum[c] += pixel(x, y, c);
            }
            if (hi - lo > 24) {
                return Fail("row " + std::to_string(y) + " at the top is not sky: its colours vary by " +
                            std::to_string(hi - lo));
            }
        }
    }
    const long count = static_cast<long>(skyRows) * (image.width - skyLeft);
    const int mean[3] = {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
                         static_cast<int>(sum[2] / count)};
    const bool clearColour = std::abs(mean[0] - kClear[0]) < 4 && std::abs(mean[1] - kClear[1]) < 4 &&
                             std::abs(mean[2] - kClear[2]) < 4;
    if (clearColour || mean[0] + mean[1] + mean[2] < 60 || mean[0] <= mean[2]) {
        return Fail("the top of the frame is not a dusk sky: mean colour " + std::to_string(mean[0]) + "," +
                    std::to_string(mean[1]) + "," + std::to_string(mean[2]));
    }
    std::printf("screenshot check: %dx%d, %zu colours, sky %d,%d,%d\n", image.width, image.height,
                colours.size(), mean[0], mean[1], mean[2]);
    return 0;
}
