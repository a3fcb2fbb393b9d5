// An 8-bit image and the PNG encoding of it that screenshots are written in, through libpng.
#include "engine/render/PngImage.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Refuses images whose raw size would not fit comfortably in memory; a damaged header must not
// make the decoder allocate gigabytes.
constexpr uint64_t kMaxRawBytes = 256ull << 20;

// Inverse of PutU32; the caller must have checked that four bytes can be read at p. Each byte is
// widened before the shift, because a byte of 128 or more shifted by 24 as a plain int would run
// into the sign bit.
uint32_t GetU32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Walks the chunks up to IEND checking each one's length and checksum, so that a file cut short
// or with a bad chunk is named as such before libpng inflates anything (libpng checks a chunk's
// checksum only once it has consumed the chunk, and would report a damaged IDAT as bad data).
const char* CheckChunks(const std::vector<uint8_t>& bytes) {
    size_t at = 8;
    for (;;) {
        if (bytes.size() - at < 12) {
            return "truncated chunk";
        }
        const uint32_t length = GetU32(&bytes[at]);
        if (length > bytes.size() - at - 12) {
            return "truncated chunk";
        }
        const uint8_t* type = &bytes[at + 4];
        if (crc32(0, type, length + 4) != GetU32(type + 4 + length)) {
            return "chunk checksum mismatch";
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            return nullptr;
        }
        at += 12 + length;
    }
}

// What libpng's callbacks share with the caller. libpng reports errors by longjmp, so every
// object with a destructor lives outside the functions that call setjmp.
struct Reader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t at = 0;
    const char* reason = nullptr;
};

// libpng's own messages differ between versions; the caller gets the same short reasons as
// always, chosen by what went wrong.
const char* ReasonFor(const char* message) {
    if (std::strstr(message, "filter") != nullptr) {
        return "bad row filter";
    }
    if (std::strstr(message, "IHDR") != nullptr || std::strstr(message, "Image width") != nullptr ||
        std::strstr(message, "Image height") != nullptr) {
        return "missing or bad header";
    }
    return "damaged image data";
}

void OnReadError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    if (reader->reason == nullptr) {
        reader->reason = ReasonFor(message);
    }
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, size_t length) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (reader->size - reader->at < length) {
        reader->reason = "truncated chunk";
        png_error(png, "truncated");
    }
    std::memcpy(out, reader->data + reader->at, length);
    reader->at += length;
}

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
};

bool ReadHeader(png_structp png, png_infop info, Header& header) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    png_get_IHDR(png, info, &header.width, &header.height, &header.bitDepth, &header.colourType,
                 &header.interlace, nullptr, nullptr);
    return true;
}

// Reads the rows and everything up to IEND, so a file cut short after its image data is still
// refused.
bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

void AppendBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

void OnWriteError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

bool WriteImage(png_structp png, png_infop info, const PngImage& image, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    const int colourType = image.channels == 1   ? PNG_COLOR_TYPE_GRAY
                           : image.channels == 3 ? PNG_COLOR_TYPE_RGB
                                                 : PNG_COLOR_TYPE_RGBA;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Every row gets the filter that suits it best; flat-shaded frames compress several times
    // better for it.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

std::vector<png_bytep> RowPointers(uint8_t* pixels, int height, size_t stride) {
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[y] = pixels + y * stride;
    }
    return rows;
}

}  // namespace

std::vector<uint8_t> PngImage::EncodePng() const {
    if (width <= 0 || height <= 0 || (channels != 1 && channels != 3 && channels != 4) ||
        pixels.size() != static_cast<size_t>(width) * height * channels) {
        return {};
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnWriteError, OnWarning);
    if (png == nullptr) {
        return {};
    }
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> out;
    png_set_write_fn(png, &out, AppendBytes, Flush);
    std::vector<png_bytep> rows =
        RowPointers(const_cast<uint8_t*>(pixels.data()), height, static_cast<size_t>(width) * channels);
    const bool written = info != nullptr && WriteImage(png, info, *this, rows.data());
    png_destroy_write_struct(&png, &info);
    if (!written) {
        return {};
    }
    return out;
}

bool PngImage::DecodePng(const std::vector<uint8_t>& bytes, PngImage& image, std::string& error) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    if (const char* reason = CheckChunks(bytes)) {
        error = reason;
        return false;
    }
    Reader reader{bytes.data(), bytes.size(), 0, nullptr};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnReadError, OnWarning);
    if (png == nullptr) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    png_set_read_fn(png, &reader, ReadBytes);
    // The checksums are checked above; the size limit below is ours.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);

    Header header;
    const bool ok = [&] {
        // A format we do not read may stop libpng before the header is all read (a palette image
        // without its palette); the format is still the reason given.
        const bool headerRead = ReadHeader(png, info, header);
        if (!headerRead) {
            header = {png_get_image_width(png, info), png_get_image_height(png, info),
                      png_get_bit_depth(png, info), png_get_color_type(png, info),
                      png_get_interlace_type(png, info)};
            if (header.width == 0) {
                return false;
            }
        }
        if (header.bitDepth != 8 || header.interlace != PNG_INTERLACE_NONE ||
            (header.colourType != PNG_COLOR_TYPE_GRAY && header.colourType != PNG_COLOR_TYPE_RGB &&
             header.colourType != PNG_COLOR_TYPE_RGBA)) {
            reader.reason = "unsupported format (only 8-bit grey, RGB and RGBA, not interlaced)";
            return false;
        }
        if (!headerRead) {
            return false;
        }
        image.width = static_cast<int>(header.width);
        image.height = static_cast<int>(header.height);
        image.channels = header.colourType == PNG_COLOR_TYPE_GRAY  ? 1
                         : header.colourType == PNG_COLOR_TYPE_RGB ? 3
                                                                   : 4;
        const size_t stride = static_cast<size_t>(image.width) * image.channels;
        if (static_cast<uint64_t>(stride + 1) * header.height > kMaxRawBytes) {
            reader.reason = "image too large";
            return false;
        }
        image.pixels.assign(stride * image.height, 0);
        std::vector<png_bytep> rows = RowPointers(image.pixels.data(), image.height, stride);
        return ReadRows(png, info, rows.data());
    }();
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        error = reader.reason != nullptr ? reader.reason : "damaged image data";
        return false;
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
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (!DecodePng(bytes, image, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
