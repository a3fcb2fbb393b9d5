// Copies tile-cache layers in and out unchanged, refusing buffers too small for them.
#include "engine/navigation/detail/StoredLayerCodec.h"

#include <cstring>

namespace engine::navdetail {

// Both directions are a plain copy between the caller's buffers, with the length reported through
// the last argument. The size test comes first, so a refused call writes nothing. An exact fit
// must pass, because maxCompressedSize asks for no more room than the input takes.
dtStatus StoredLayerCodec::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                    int maxCompressedSize, int* compressedSize) {
    if (bufferSize > maxCompressedSize) {
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    }
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus StoredLayerCodec::decompress(const unsigned char* compressed, int compressedSize,
                                      unsigned char* buffer, int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) {
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    }
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

}  // namespace engine::navdetail
