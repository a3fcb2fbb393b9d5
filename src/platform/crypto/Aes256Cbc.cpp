// AES-256 in CBC mode with PKCS#7 padding over OpenSSL's EVP interface.
#include "platform/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform {
namespace {

// Encrypts and decrypts whole buffers in memory through a single routine, Run, which the two
// public methods call with a direction flag. Run checks the sizes, sets up an OpenSSL context,
// feeds it the input in one update and lets the final call deal with the padding. The context
// belongs to a unique_ptr, so every early return frees it. No state outlives a call.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

bool Fail(std::string* error, const char* reason) {
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

// One pass of EVP over the whole input. OpenSSL takes int lengths, so larger inputs are refused
// instead of being truncated silently.
std::optional<Aes256Cbc::Bytes> Run(bool encrypt, std::span<const std::uint8_t> input,
                                    std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                    std::string* error) {
    // EVP receives the key and the vector as bare pointers without lengths, so a short span would
    // be read past its end if these two checks were dropped.
    if (key.size() != Aes256Cbc::KeySize) {
        Fail(error, "the key is not 32 bytes");
        return std::nullopt;
    }
    if (iv.size() != Aes256Cbc::IvSize) {
        Fail(error, "the initialisation vector is not 16 bytes");
        return std::nullopt;
    }
    // Leaves room for one more block, so the output size also fits in an int.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes256Cbc::BlockSize) {
        Fail(error, "the input is too large");
        return std::nullopt;
    }
    // Empty plain text is valid and encrypts to one block of padding, so cipher text has at least
    // 16 bytes.
    if (!encrypt && (input.empty() || input.size() % Aes256Cbc::BlockSize != 0)) {
        Fail(error, "the cipher text is not a whole number of blocks");
        return std::nullopt;
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context) {
        Fail(error, "no cipher context");
        return std::nullopt;
    }
    // The last argument picks the direction: 1 encrypts, 0 decrypts. PKCS#7 padding is EVP's
    // default, so nothing switches it on.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1) {
        Fail(error, "cipher set-up failed");
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text become 32.
    Aes256Cbc::Bytes output(input.size() + Aes256Cbc::BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        Fail(error, "cipher update failed");
        return std::nullopt;
    }
    int last = 0;
    // Continues right after the bytes already written. When decrypting, EVP holds back the last
    // block until this call to check and strip its padding, so a failure here drops the output
    // already decrypted.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        Fail(error, encrypt ? "cipher final block failed" : "bad padding after decryption");
        return std::nullopt;
    }
    // Cuts the buffer to what was produced: 20 plain bytes reserve 36, and 16 from the update plus
    // 16 from the final call leave 32.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

// The vector is not stored in the result; the caller has to keep it, as Decrypt needs the same
// one.
std::optional<Aes256Cbc::Bytes> Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain,
                                                   std::span<const std::uint8_t> key,
                                                   std::span<const std::uint8_t> iv, std::string* error) {
    return Run(true, plain, key, iv, error);
}

std::optional<Aes256Cbc::Bytes> Aes256Cbc::Decrypt(std::span<const std::uint8_t> cipher,
                                                   std::span<const std::uint8_t> key,
                                                   std::span<const std::uint8_t> iv, std::string* error) {
    return Run(false, cipher, key, iv, error);
}

}  // namespace platform
