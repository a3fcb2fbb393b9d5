// Engine-internal: the tile cache's layer codec; layers are kept uncompressed.
#pragma once

#include <DetourTileCacheBuilder.h>

namespace engine::navdetail {

// A stage's layers weigh a few hundred kilobytes, so compression would only cost time at every
// carve; the codec therefore copies.
class StoredLayerCodec final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                      int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                        int maxBufferSize, int* bufferSize) override;
};

}  // namespace engine::navdetail
