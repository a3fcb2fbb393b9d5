// A scratch directory for one test, removed with everything in it when the test ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Makes a fresh directory under the system's temporary path and owns it until destruction. Write
// and Read take paths relative to it, and Write creates parent folders first. Copying is deleted
// because two owners would remove the same tree.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        // The process id separates parallel test processes, and the counter separates directories
        // within one process.
        path = std::filesystem::temp_directory_path() /
               ("hr_common_data_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // Errors go into this code instead of being thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

    void Write(const std::filesystem::path& relative, std::string_view text) const {
        const auto file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string Read(const std::filesystem::path& relative) const {
        std::ifstream in(path / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path;
};
