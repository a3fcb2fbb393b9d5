// An 8-bit image and the PNG encoding of it that screenshots are written in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PngImage {
    int width = 0;
    int height = 0;
    // 1 grey, 3 RGB or 4 RGBA.
    int channels = 3;
    // Rows top first, channels interleaved.
    std::vector<uint8_t> pixels;

    // Encodes as a PNG (8 bits per channel, each row filtered with the filter that suits it best).
    // An image whose size does not match its pixels gives no bytes.
    std::vector<uint8_t> EncodePng() const;
    // Decodes an 8-bit, non-interlaced grey, RGB or RGBA PNG; false with a reason for anything else
    // or for a damaged file.
    static bool DecodePng(const std::vector<uint8_t>& bytes, PngImage& image, std::string& error);

    bool SavePng(const std::string& path, std::string& error) const;
    // Reads and decodes the file at path; false with a reason naming the file.
    static bool LoadPng(const std::string& path, PngImage& image, std::string& error);
};

}  // namespace engine
