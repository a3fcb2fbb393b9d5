// Checks a screenshot of a stage in play: a real picture, sky across the top, the stage drawn below.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/render/PngImage.h"

namespace {

// The game's window clear colour; pixels no camera drew keep it.
constexpr int kClear[3] = {26, 23, 33};

int Fail(const std::string& why) {
    std::fprintf(stderr, "stage screenshot check: %s\n", why.c_str());
    return 1;
}

struct Region {
    int x0, y0, x1, y1;
};

class Picture {
public:
    explicit Picture(const engine::PngImage& image) : image(image) {}

    int At(int x, int y, int c) const { return image.pixels[(y * image.width + x) * image.channels + c]; }

    // Distinct colours, quantised to 5 bits a channel so that dithering noise does not count.
    size_t Colours(Region r) const {
        std::set<int> colours;
        for (int y = r.y0; y < r.y1; y += 2) {
            for (int x = r.x0; x < r.x1; x += 2) {
                colours.insert((At(x, y, 0) >> 3) << 10 | (At(x, y, 1) >> 3) << 5 | (At(x, y, 2) >> 3));
            }
        }
        return colours.size();
    }

    std::vector<double> Mean(Region r) const {
        std::vector<double> sum(3, 0);
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = r.x0; x < r.x1; ++x) {
                for (int c = 0; c < 3; ++c) {
                    sum[c] += At(x, y, c);
                }
            }
        }
        const double count = static_cast<double>(r.x1 - r.x0) * (r.y1 - r.y0);
        for (double& s : sum) {
            s /= count;
        }
        return sum;
    }

    double LuminanceSpread(Region r) const {
        double sum = 0, squares = 0;
        long count = 0;
        for (int y = r.y0; y < r.y1; y += 2) {
            for (int x = r.x0; x < r.x1; x += 2) {
                const double l = 0.299 * At(x, y, 0) + 0.587 * At(x, y, 1) + 0.114 * At(x, y, 2);
                sum += l;
                squares += l * l;
                ++count;
            }
        }
        const double mean = sum / count;
        return std::sqrt(std::max(0.0, squares / count - mean * mean));
    }

    double ClearShare(Region r) const {
        long clear = 0, count = 0;
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = r.x0; x < r.x1; ++x) {
                bool same = true;
                for (int c = 0; c < 3; ++c) {
                    same = same && std::abs(At(x, y, c) - kClear[c]) < 3;
                }
                clear += same ? 1 : 0;
                ++count;
            }
        }
        return static_cast<double>(clear) / count;
    }

private:
    const engine::PngImage& image;
};

std::string Rgb(const std::vector<double>& c) {
    return std::to_string(static_cast<int>(c[0])) + "," + std::to_string(static_cast<int>(c[1])) + "," +
           std::to_string(static_cast<int>(c[2]));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return Fail("usage: stage_screenshot_probe FILE WIDTH HEIGHT");
    }
    engine::PngImage image;
    std::string error;
    if (!engine::PngImage::LoadPng(argv[1], image, error)) {
        return Fail(error);
    }
    const int w = image.width;
    const int h = image.height;
    if (w != std::stoi(argv[2]) || h != std::stoi(argv[3]) || image.channels < 3) {
        return Fail("unexpected size " + std::to_string(w) + "x" + std::to_string(h));
    }
    const Picture picture(image);

    const size_t colours = picture.Colours({0, 0, w, h});
    if (colours < 64) {
        return Fail("only " + std::to_string(colours) + " distinct colours: the frame is blank");
    }

    // Row 0 is the top of the picture. Buildings may rise into the top corners of a street and the
    // HUD's top bar covers the first rows, so the sky is looked for in a band just below the HUD
    // over the middle of the street: each row a gradient step, nearly one colour, neither black nor
    // the clear colour.
    const Region sky{3 * w / 10, 17 * h / 100, 62 * w / 100, 21 * h / 100};
    for (int y = sky.y0; y < sky.y1; ++y) {
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (int x = sky.x0; x < sky.x1; ++x) {
                lo = std::min(lo, picture.At(x, y, c));
                hi = std::max(hi, picture.At(x, y, c));
            }
            if (hi - lo > 24) {
                return Fail("row " + std::to_string(y) + " at the top is not sky: its colours vary by " +
                            std::to_string(hi - lo));
            }
        }
    }
    const std::vector<double> skyMean = picture.Mean(sky);
    if (picture.ClearShare(sky) > 0.5 || skyMean[0] + skyMean[1] + skyMean[2] < 60) {
        return Fail("the top of the frame is not sky: mean colour " + Rgb(skyMean));
    }

    // The lower half holds the street, the enemies and the gun: many colours, real contrast, no
    // undrawn pixels, and not simply more sky.
    const Region lower{0, h / 2, w, h};
    const size_t lowerColours = picture.Colours(lower);
    const double spread = picture.LuminanceSpread(lower);
    const double clear = picture.ClearShare(lower);
    const std::vector<double> lowerMean = picture.Mean(lower);
    const double fromSky = std::abs(lowerMean[0] - skyMean[0]) + std::abs(lowerMean[1] - skyMean[1]) +
                           std::abs(lowerMean[2] - skyMean[2]);
    if (lowerColours < 32 || spread < 8 || clear > 0.01 || fromSky < 20) {
        return Fail("nothing is drawn in the lower half: " + std::to_string(lowerColours) +
                    " colours, luminance spread " + std::to_string(spread) + ", " +
                    std::to_string(clear * 100) + "% undrawn, mean " + Rgb(lowerMean) + " against sky " +
                    Rgb(skyMean));
    }
    std::printf("stage screenshot check: %dx%d, %zu colours, sky %s, lower half %zu colours, spread %.1f\n",
                w, h, colours, Rgb(skyMean).c_str(), lowerColours, spread);
    return 0;
}
