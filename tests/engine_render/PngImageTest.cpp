// The PNG encoder checked against the format itself (chunks, checksums, inflated rows) and the
// decoder against hand-made files with every row filter and against damaged ones.
#include "engine/render/PngImage.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Reads four bytes big-endian, the byte order PNG uses for lengths, sizes and checksums: 0, 0, 0,
// 5 gives 5. The caller must make sure that at + 3 is still inside the vector.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// One parsed chunk without its length and CRC, which Chunks has compared by then.
struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// Splits a PNG into chunks with zlib's CRC, independent of the code under test.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> chunks;
    // Skips the eight signature bytes, which belong to no chunk.
    size_t at = 8;
    // Twelve bytes is the smallest chunk: length, type and CRC of four bytes each, around empty
    // data.
    while (at + 12 <= png.size()) {
        const uint32_t length = U32(png, at);
        Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                    std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)};
        // The CRC covers type and data but not the length field, so it starts at at + 4 and runs
        // over length + 4 bytes.
        EXPECT_EQ(crc32(0, &png[at + 4], length + 4), U32(png, at + 8 + length)) << chunk.type;
        chunks.push_back(std::move(chunk));
        // The 13-byte header chunk, for example, moves the offset from 8 to 33.
        at += 12 + length;
    }
    // Fails when bytes are left over after the last whole chunk.
    EXPECT_EQ(at, png.size());
    return chunks;
}

// Builds a repeatable test image, row by row with the channels of a pixel side by side. The sum is
// cut to a byte, so neighbouring values also wrap: at y = 1, c = 2, x = 1 gives 251 and x = 2
// gives 289, stored as 33. That makes the row filters' modulo-256 arithmetic matter.
PngImage Gradient(int width, int height, int channels) {
    PngImage image{width, height, channels, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                image.pixels.push_back(
                    static_cast<uint8_t>((x * 37 + y * 11 + c * 101 + (x * y) % 7) & 0xff));
            }
        }
    }
    return image;
}

TEST(PngEncodeTest, WritesSignatureHeaderAndRowsThatInflateBackToThePixels) {
    const PngImage image = Gradient(5, 3, 3);
    const std::vector<uint8_t> png = image.EncodePng();
    // An assertion, because the memcmp below reads eight bytes.
    ASSERT_GE(png.size(), 8u);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_EQ(std::memcmp(png.data(), signature, 8), 0);

    const auto chunks = Chunks(png);
    // The chunks are indexed from here on, so a wrong count has to end the test. It also pins the
    // encoder to a single IDAT chunk for this image.
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    // Width 5 and height 3 as big-endian words, then 8 bits per channel, colour type 2 (RGB), and
    // zeros for compression, filter method and no interlacing.
    const std::vector<uint8_t> header = {0, 0, 0, 5, 0, 0, 0, 3, 8, 2, 0, 0, 0};
    EXPECT_EQ(chunks[0].data, header);
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    // Undo the filters by hand: each row starts with its filter type.
    std::vector<uint8_t> raw(3 * (1 + 5 * 3));
    // Goes in as the buffer's capacity and comes back as the number of bytes inflated. Too much
    // data makes uncompress fail; too little shows in the size check after it.
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    // Holds the restored bytes, since filters predict from neighbours already decoded and not from
    // the filtered ones. Rows must therefore be undone from top to bottom and left to right.
    std::vector<uint8_t> rows;
    const size_t stride = 15;
    for (int y = 0; y < 3; ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        ASSERT_LE(filter, 4);
        for (size_t i = 0; i < stride; ++i) {
            // The left neighbour is the same channel of the previous pixel, three bytes back.
            // Neighbours outside the image count as 0.
            const int a = i >= 3 ? rows[y * stride + i - 3] : 0;
            const int b = y > 0 ? rows[(y - 1) * stride + i] : 0;
            const int c = (i >= 3 && y > 0) ? rows[(y - 1) * stride + i - 3] : 0;
            int predicted = 0;
            if (filter == 1)
                predicted = a;
            if (filter == 2)
                predicted = b;
            if (filter == 3)
                predicted = (a + b) / 2;
            if (filter == 4) {
                // The Paeth predictor picks whichever of left, up and upper left is nearest to a +
                // b - c, with ties going in that order. For a = 10, b = 20, c = 12, p is 18 and
                // the distances are 8, 2 and 6, so b is taken.
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            }
            rows.push_back(static_cast<uint8_t>(raw[y * (stride + 1) + 1 + i] + predicted));
        }
    }
    EXPECT_EQ(rows, image.pixels);
}

TEST(PngEncodeTest, RoundTripsGreyRgbAndRgba) {
    for (int channels : {1, 3, 4}) {
        // The 1x1 image has no neighbours at all, so each prediction in it starts from zeros.
        for (auto [w, h] : {std::pair{1, 1}, {17, 9}, {64, 33}}) {
            const PngImage image = Gradient(w, h, channels);
            PngImage decoded;
            std::string error;
            ASSERT_TRUE(PngImage::DecodePng(image.EncodePng(), decoded, error)) << error;
            EXPECT_EQ(decoded.width, w);
            EXPECT_EQ(decoded.height, h);
            EXPECT_EQ(decoded.channels, channels);
            EXPECT_EQ(decoded.pixels, image.pixels) << channels << " channels " << w << "x" << h;
        }
    }
}

TEST(PngEncodeTest, AnImageThatDoesNotMatchItsSizeEncodesToNothing) {
    PngImage image = Gradient(4, 4, 3);
    // Leaves 47 bytes where 4 x 4 x 3 needs 48.
    image.pixels.pop_back();
    EXPECT_TRUE(image.EncodePng().empty());
    EXPECT_TRUE((PngImage{0, 4, 3, {}}).EncodePng().empty());
    // Eight bytes do fit 2 x 2 x 2, so only the channel count of 2 can be the reason for refusing
    // this one.
    EXPECT_TRUE((PngImage{2, 2, 2, std::vector<uint8_t>(8)}).EncodePng().empty());
    std::string error;
    EXPECT_FALSE(image.SavePng(::testing::TempDir() + "bad.png", error));
    EXPECT_FALSE(error.empty());
}

// A PNG assembled by the test, with the given filter on every row, to reach each decoder path.
std::vector<uint8_t> HandMade(const PngImage& image, uint8_t filter) {
    // Filters from the original pixels, which are what the decoder will have restored by the time
    // it needs them. A filter number above 4 predicts 0 and so stores the pixels unchanged under
    // an invalid filter byte, which the bad row filter case relies on.
    const size_t stride = static_cast<size_t>(image.width) * image.channels;
    std::vector<uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(filter);
        for (size_t i = 0; i < stride; ++i) {
            const int a =
                i >= static_cast<size_t>(image.channels) ? image.pixels[y * stride + i - image.channels] : 0;
            const int b = y > 0 ? image.pixels[(y - 1) * stride + i] : 0;
            const int c = (i >= static_cast<size_t>(image.channels) && y > 0)
                              ? image.pixels[(y - 1) * stride + i - image.channels]
                              : 0;
            int predicted = 0;
            if (filter == 1)
                predicted = a;
            if (filter == 2)
                predicted = b;
            if (filter == 3)
                predicted = (a + b) / 2;
            if (filter == 4) {
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            }
            // The cast wraps modulo 256 and the decoder's addition wraps back: pixel 4 with
            // prediction 250 is stored as 10, and 250 + 10 = 260 becomes 4 again.
            raw.push_back(static_cast<uint8_t>(image.pixels[y * stride + i] - predicted));
        }
    }
    // compressBound gives the worst-case size; compress then overwrites packedSize with the real
    // one, and the resize drops the unused tail.
    uLongf packedSize = compressBound(raw.size());
    std::vector<uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), raw.size());
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Appends one chunk to png, so the order of the calls is the order in the file. The length
    // counts the data alone, while the CRC is taken over type and data together.
    auto chunk = [&](const char* type, std::vector<uint8_t> data) {
        const uint32_t n = static_cast<uint32_t>(data.size());
        png.insert(png.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        const uint32_t crc = crc32(0, body.data(), body.size());
        png.insert(png.end(), body.begin(), body.end());
        png.insert(png.end(), {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
    };
    const uint32_t w = image.width, h = image.height;
    const uint8_t colour = image.channels == 1 ? 0 : image.channels == 3 ? 2 : 6;
    // As the first chunk, the header has fixed offsets that the tests below patch: width at 16,
    // height at 20, bit depth at 24, colour type at 25, interlacing at 28 and the CRC at 29 to 32.
    chunk("IHDR", {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w), uint8_t(h >> 24),
                   uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h), 8, colour, 0, 0, 0});
    chunk("tEXt", {'a', 0, 'b'});  // an ancillary chunk the decoder skips
    // Split the data over two IDAT chunks, as encoders may.
    const size_t half = packed.size() / 2;
    // The cut ignores row boundaries, so the decoder has to join both parts into one zlib stream.
    chunk("IDAT", std::vector<uint8_t>(packed.begin(), packed.begin() + half));
    chunk("IDAT", std::vector<uint8_t>(packed.begin() + half, packed.end()));
    chunk("IEND", {});
    return png;
}

TEST(PngDecodeTest, UndoesEveryRowFilter) {
    const PngImage image = Gradient(9, 6, 4);
    for (uint8_t filter = 0; filter <= 4; ++filter) {
        PngImage decoded;
        std::string error;
        ASSERT_TRUE(PngImage::DecodePng(HandMade(image, filter), decoded, error)) << error;
        EXPECT_EQ(decoded.pixels, image.pixels) << "filter " << int(filter);
    }
}

TEST(PngDecodeTest, RejectsDamagedAndUnsupportedFiles) {
    const std::vector<uint8_t> good = Gradient(6, 4, 3).EncodePng();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}});
    // Twenty bytes are the whole 12-byte end chunk plus the CRC and the last four data bytes of
    // the chunk before it.
    cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.end() - 20)});
    auto flipped = good;
    flipped[40] ^= 0x55;  // inside the image data
    cases.push_back({"bad checksum", flipped});
    auto huge = HandMade(Gradient(2, 2, 3), 0);
    huge[16] = 0x7f;  // width 2^30 and more
    // The header's CRC is renewed over its type and 13 data bytes, 17 in all; otherwise the file
    // would be refused for its checksum and the size check would not be reached.
    const uint32_t crc = crc32(0, &huge[12], 17);
    huge[29] = uint8_t(crc >> 24), huge[30] = uint8_t(crc >> 16), huge[31] = uint8_t(crc >> 8),
    huge[32] = uint8_t(crc);
    cases.push_back({"absurd size", huge});
    auto sixteenBit = HandMade(Gradient(2, 2, 3), 0);
    sixteenBit[24] = 16;
    const uint32_t crc16 = crc32(0, &sixteenBit[12], 17);
    sixteenBit[29] = uint8_t(crc16 >> 24), sixteenBit[30] = uint8_t(crc16 >> 16),
    sixteenBit[31] = uint8_t(crc16 >> 8), sixteenBit[32] = uint8_t(crc16);
    cases.push_back({"16-bit", sixteenBit});
    for (const Case& c : cases) {
        PngImage decoded;
        std::string error;
        EXPECT_FALSE(PngImage::DecodePng(c.bytes, decoded, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// The reasons are what the sprite loader's error line shows after the file name.
TEST(PngDecodeTest, NamesWhatIsWrongWithADamagedFile) {
    const std::vector<uint8_t> good = Gradient(6, 4, 3).EncodePng();
    // Patches one header byte of a valid 2x2 RGB file and renews the CRC, so that the changed
    // field is the only thing wrong.
    auto withHeaderByte = [](size_t at, uint8_t value) {
        auto png = HandMade(Gradient(2, 2, 3), 0);
        png[at] = value;
        const uint32_t crc = crc32(0, &png[12], 17);
        png[29] = uint8_t(crc >> 24), png[30] = uint8_t(crc >> 16), png[31] = uint8_t(crc >> 8),
        png[32] = uint8_t(crc);
        return png;
    };
    auto badFilter = HandMade(Gradient(3, 3, 3), 9);
    auto badCrc = good;
    // Signature and header chunk fill 33 bytes and the next length field four more, so byte 40 is
    // the last letter of the second chunk's type, which its CRC covers too.
    badCrc[40] ^= 0x55;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string reason;
    };
    // Dropping 12 bytes removes exactly the empty end chunk, and a file that stops there still
    // counts as truncated. Offset 19 is the low byte of the width, so writing 0 there turns 2 into
    // 0.
    const std::vector<Case> cases = {
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}, "not a PNG file"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 20), "truncated chunk"},
        {"no end chunk", std::vector<uint8_t>(good.begin(), good.end() - 12), "truncated chunk"},
        {"bad checksum", badCrc, "chunk checksum mismatch"},
        {"absurd size", withHeaderByte(16, 0x7f), "image too large"},
        {"zero width", withHeaderByte(19, 0), "missing or bad header"},
        {"16-bit", withHeaderByte(24, 16),
         "unsupported format (only 8-bit grey, RGB and RGBA, not interlaced)"},
        {"interlaced", withHeaderByte(28, 1),
         "unsupported format (only 8-bit grey, RGB and RGBA, not interlaced)"},
        {"palette", withHeaderByte(25, 3),
         "unsupported format (only 8-bit grey, RGB and RGBA, not interlaced)"},
        {"bad row filter", badFilter, "bad row filter"},
    };
    for (const Case& c : cases) {
        PngImage decoded;
        std::string error;
        EXPECT_FALSE(PngImage::DecodePng(c.bytes, decoded, error)) << c.what;
        // Compares the whole text, so rewording a decoder message means changing this table too.
        EXPECT_EQ(error, c.reason) << c.what;
    }
}

TEST(PngSaveTest, WritesTheEncodedBytesToTheFileAndReadsThemBack) {
    const PngImage image = Gradient(8, 8, 3);
    const std::string path = ::testing::TempDir() + "hr_render_save.png";
    std::string error;
    ASSERT_TRUE(image.SavePng(path, error)) << error;
    // Binary mode matters because the signature itself contains a carriage return and line feed,
    // which text mode may translate.
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, image.EncodePng());
    EXPECT_FALSE(image.SavePng("/nonexistent-dir/x.png", error));

    PngImage loaded;
    ASSERT_TRUE(PngImage::LoadPng(path, loaded, error)) << error;
    EXPECT_EQ(loaded.pixels, image.pixels);
    EXPECT_FALSE(PngImage::LoadPng("/nonexistent-dir/x.png", loaded, error));
    // Unlike the bare reasons from DecodePng, a load failure has to name the path.
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
