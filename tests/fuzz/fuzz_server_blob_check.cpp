// Fuzzes the save service's blob check: any text gets an answer without crashing, and a text it
// accepts is a JSON object whose members are all byte arrays.
#include "server/BlobCheck.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!server::BlobCheck::Problem(text).empty()) {
        return 0;
    }
    const nlohmann::json blob = nlohmann::json::parse(text, nullptr, false);
    if (blob.is_discarded() || !blob.is_object() || !blob.contains("0")) {
        std::abort();
    }
    for (const auto& [name, section] : blob.items()) {
        for (const auto& value : section) {
            if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 255) {
                std::abort();
            }
        }
    }
    return 0;
}
