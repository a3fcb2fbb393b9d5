// Fuzzes the language-file loader: the input is the text of every language file.
#include "common/ALLDATA.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Each run serves the input through a temporary resource reader, empties ALLDATA and rebuilds its
// texts; the only demand is that loading survives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    ALLDATA::SetResourceReader([&](std::string_view path) -> std::optional<std::string> {
        if (path.starts_with("111_LanguageFile/")) {
            return input;
        }
        return std::nullopt;
    });
    ALLDATA::Clear();
    ALLDATA::Make_Text_Data_Init();
    // The reader captures the input by reference, so it is removed before that string is
    // destroyed.
    ALLDATA::SetResourceReader({});
    return 0;
}
