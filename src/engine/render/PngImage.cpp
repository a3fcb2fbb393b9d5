// An 8-bit image and the PNG encoding of it that screenshots are written in.
#include "engine/render/PngImage.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Turns pixel rows into PNG bytes and back, in memory or through a file. Encoding filters each
// row, deflates all rows as one zlib stream and wraps it in checksummed chunks; decoding walks the
// chunks, checks the header, inflates the joined data and undoes the filters from the top row
// down, since a row may be predicted from the one above. Predict and UnfilterRow hold the same
// filter arithmetic in two forms, so a change to one has to be matched in the other. The file
// functions only add reading, writing and error text round the two converters.
constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Refuses images whose raw size would not fit comfortably in memory; a damaged header must not
// make the decoder allocate gigabytes.
constexpr uint64_t kMaxRawBytes = 256ull << 20;

// Appends the highest byte first, the order PNG uses for its integers: 0x01020304 goes out as 01
// 02 03 04 whatever the machine's own byte order.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// Inverse of PutU32; the caller must have checked that four bytes can be read at p. Each byte is
// widened before the shift, because a byte of 128 or more shifted by 24 as a plain int would run
// into the sign bit.
uint32_t GetU32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Writes length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, so typeAt is noted after the length has gone in. Empty data is valid: the
// checksum then runs over the four type bytes.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(data.size() + 4));
    PutU32(out, static_cast<uint32_t>(crc));
}

// Picks whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c. Ties go to
// a, then b, and encoder and decoder must break them alike. With a = 10, b = 20, c = 15 the
// estimate is 15, the distances are 5, 5 and 0, and c is returned.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return a;
    }
    return pb <= pc ? b : c;
}

// The predictor of filter type for byte i of a row, given the row above (zeros for the first row).
int Predict(int type, const uint8_t* row, const uint8_t* above, size_t i, int bpp) {
    // The neighbour to the left is the same channel of the previous pixel, hence bpp bytes back;
    // in the first pixel it counts as zero.
    const int a = i >= static_cast<size_t>(bpp) ? row[i - bpp] : 0;
    const int b = above[i];
    const int c = i >= static_cast<size_t>(bpp) ? above[i - bpp] : 0;
    switch (type) {
        case 1:
            return a;
        case 2:
            return b;
        case 3:
            return (a + b) / 2;
        case 4:
            return Paeth(a, b, c);
        default:
            return 0;
    }
}

// Undoes one row's filter. The common filters get loops of their own: decoding a large sprite
// sheet at start-up spent most of its time choosing the predictor byte by byte.
void UnfilterRow(uint8_t filter, const uint8_t* in, uint8_t* row, const uint8_t* above, size_t stride,
                 int bpp) {
    // The first pixel has no left neighbour, so each filter that looks left handles these bytes
    // separately and its main loop needs no test.
    const auto lead = std::min(stride, static_cast<size_t>(bpp));
    switch (filter) {
        case 0:
            std::memcpy(row, in, stride);
            return;
        case 1:
            std::memcpy(row, in, lead);
            for (size_t i = lead; i < stride; ++i) {
                // row[i - bpp] is a byte already restored by this loop, so the bytes must be done
                // left to right. The cast wraps the sum modulo 256: 250 + 10 gives 4, undoing the
                // encoder's wrapped subtraction.
                row[i] = static_cast<uint8_t>(in[i] + row[i - bpp]);
            }
            return;
        case 2:
            for (size_t i = 0; i < stride; ++i) {
                row[i] = static_cast<uint8_t>(in[i] + above[i]);
            }
            return;
        case 3:
            for (size_t i = 0; i < lead; ++i) {
                row[i] = static_cast<uint8_t>(in[i] + (above[i] >> 1));
            }
            for (size_t i = lead; i < stride; ++i) {
                row[i] = static_cast<uint8_t>(in[i] + ((row[i - bpp] + above[i]) >> 1));
            }
            return;
        // Filter 4; DecodePng has turned away higher numbers. With left and upper left both zero,
        // Paeth always yields the byte above, so the first pixel simply adds that.
        default:
            for (size_t i = 0; i < lead; ++i) {
                row[i] = static_cast<uint8_t>(in[i] + above[i]);
            }
            for (size_t i = lead; i < stride; ++i) {
                row[i] = static_cast<uint8_t>(in[i] + Paeth(row[i - bpp], above[i], above[i - bpp]));
            }
            return;
    }
}

}  // namespace

std::vector<uint8_t> PngImage::EncodePng() const {
    if (width <= 0 || height <= 0 || (channels != 1 && channels != 3 && channels != 4) ||
        pixels.size() != static_cast<size_t>(width) * height * channels) {
        return {};
    }
    const size_t stride = static_cast<size_t>(width) * channels;
    // Per row, the filter whose output has the smallest sum of absolute values, the usual cheap
    // guess at what deflate squeezes best; flat-shaded frames compress several times better for it.
    std::vector<uint8_t> filtered;
    filtered.reserve((stride + 1) * height);
    const std::vector<uint8_t> zeros(stride, 0);
    std::vector<uint8_t> candidate(stride);
    std::vector<uint8_t> best(stride);
    // Filters predict from the original pixels, not from filtered output, so every row can be
    // tried with all five types independently of what earlier rows chose.
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels.data() + y * stride;
        const uint8_t* above = y > 0 ? row - stride : zeros.data();
        uint64_t bestScore = UINT64_MAX;
        int bestType = 0;
        for (int type = 0; type <= 4; ++type) {
            uint64_t score = 0;
            for (size_t i = 0; i < stride; ++i) {
                candidate[i] = static_cast<uint8_t>(row[i] - Predict(type, row, above, i, channels));
                // Residues are scored as signed bytes, so 250 counts as -6 and adds 6: small steps
                // down cost as little as small steps up.
                score += static_cast<uint64_t>(std::abs(static_cast<int8_t>(candidate[i])));
            }
            if (score < bestScore) {
                bestScore = score;
                bestType = type;
                // Swapping keeps the winner without copying; the old best left in candidate is
                // overwritten in full by the next type. Only a strictly lower score wins, so a tie
                // keeps the lower type.
                best.swap(candidate);
            }
        }
        filtered.push_back(static_cast<uint8_t>(bestType));
        filtered.insert(filtered.end(), best.begin(), best.end());
    }

    // compressBound gives the worst-case size; compress2 then replaces packedSize with the bytes
    // really written, and the buffer is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 6) !=
        Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    std::vector<uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    const uint8_t colourType = channels == 1 ? 0 : channels == 3 ? 2 : 6;
    // Bit depth 8, the colour type, then zeros for compression, filter method and no interlacing;
    // with the two sizes that makes the 13 bytes DecodePng expects.
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

// Writes into image as it goes, so after a false return its fields may be partly changed and
// should not be used.
bool PngImage::DecodePng(const std::vector<uint8_t>& bytes, PngImage& image, std::string& error) {
    if (bytes.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        error = "not a PNG file";
        return false;
    }
    size_t at = kSignature.size();
    bool haveHeader = false;
    bool ended = false;
    int bitDepth = 0, colourType = 0, interlace = 0;
    std::vector<uint8_t> packed;
    while (!ended) {
        // Twelve bytes are the least a chunk takes: length, type and checksum. The length is then
        // compared with what remains, so at never passes the end and the unsigned subtractions
        // cannot wrap.
        if (bytes.size() - at < 12) {
            error = "truncated chunk";
            return false;
        }
        const uint32_t length = GetU32(&bytes[at]);
        if (length > bytes.size() - at - 12) {
            error = "truncated chunk";
            return false;
        }
        const uint8_t* type = &bytes[at + 4];
        const uint8_t* data = type + 4;
        const uint32_t storedCrc = GetU32(data + length);
        if (crc32(0, type, length + 4) != storedCrc) {
            error = "chunk checksum mismatch";
            return false;
        }
        if (std::memcmp(type, "IHDR", 4) == 0 && length == 13) {
            image.width = static_cast<int>(GetU32(data));
            image.height = static_cast<int>(GetU32(data + 4));
            bitDepth = data[8];
            colourType = data[9];
            interlace = data[12];
            haveHeader = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // Image data may be split over several IDAT chunks at any byte, so the pieces are
            // joined before inflating. Chunk types not handled here are skipped once their
            // checksum has passed.
            packed.insert(packed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        at += 12 + length;
    }
    // A size of 2^31 or more turns negative in the cast to int and is refused here along with
    // zero.
    if (!haveHeader || image.width <= 0 || image.height <= 0) {
        error = "missing or bad header";
        return false;
    }
    if (bitDepth != 8 || interlace != 0 || (colourType != 0 && colourType != 2 && colourType != 6)) {
        error = "unsupported format (only 8-bit grey, RGB and RGBA, not interlaced)";
        return false;
    }
    image.channels = colourType == 0 ? 1 : colourType == 2 ? 3 : 4;
    const size_t stride = static_cast<size_t>(image.width) * image.channels;
    // Each row carries one filter byte before its pixels: 2 x 2 RGB has a stride of 6 and a raw
    // size of 14.
    const uint64_t rawSize = static_cast<uint64_t>(stride + 1) * static_cast<uint64_t>(image.height);
    if (rawSize > kMaxRawBytes) {
        error = "image too large";
        return false;
    }
    std::vector<uint8_t> raw(rawSize);
    uLongf rawLength = static_cast<uLongf>(rawSize);
    // rawLength goes in as the room available and comes out as the bytes produced; a stream that
    // ends early can still return Z_OK, hence the second test.
    if (uncompress(raw.data(), &rawLength, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawLength != rawSize) {
        error = "damaged image data";
        return false;
    }
    image.pixels.assign(stride * image.height, 0);
    const std::vector<uint8_t> zeros(stride, 0);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        if (filter > 4) {
            error = "bad row filter";
            return false;
        }
        const uint8_t* in = &raw[y * (stride + 1) + 1];
        uint8_t* row = &image.pixels[y * stride];
        const uint8_t* above = y > 0 ? row - stride : zeros.data();
        UnfilterRow(filter, in, row, above, stride, image.channels);
    }
    return true;
}

bool PngImage::SavePng(const std::string& path, std::string& error) const {
    const std::vector<uint8_t> bytes = EncodePng();
    if (bytes.empty()) {
        error = "cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + " image";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // One test after close covers opening, writing and the final flush, since a failed stream
    // stays failed and ignores later writes.
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        error = "cannot write \"" + path + "\"";
        return false;
    }
    return true;
}

bool PngImage::LoadPng(const std::string& path, PngImage& image, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read \"" + path + "\"";
        return false;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!DecodePng(bytes, image, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
