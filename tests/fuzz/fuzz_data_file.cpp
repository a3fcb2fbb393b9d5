// Fuzzes the rule-file path: Base64 and decryption on raw input, then every table loader on the
// input as the decrypted text of all twelve files.
#include "common/ALLDATA.h"
#include "engine/core/Log.h"
#include "library/EncryptionScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);

    (void)EncryptionScript::get_StringDecrypt(input);

    const auto packed = EncryptionScript::get_StringEncrypt(input);
    if (!packed) {
        return 0;
    }
    ALLDATA::SetResourceReader([&](std::string_view path) -> std::optional<std::string> {
        if (path.starts_with("110_DataFile/")) {
            return *packed;
        }
        return std::nullopt;
    });
    ALLDATA::Clear();
    ALLDATA::Load_All();
    ALLDATA::SetResourceReader({});
    return 0;
}
