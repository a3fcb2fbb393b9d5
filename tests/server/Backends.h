// Fresh storage on either backend for the server tests: an SQLite file, or a new database in the
// one PostgreSQL cluster this test process starts.
#pragma once

#include "server/Storage.h"
#include "support/TempPostgres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace servertest {

inline testsupport::TempPostgres& Cluster() {
    static testsupport::TempPostgres cluster;
    return cluster;
}

class TempFile {
public:
    TempFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hr-server-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        dir = pattern;
    }
    ~TempFile() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string Path(const std::string& name) const { return dir + "/" + name; }

private:
    std::string dir;
};

// The address of an empty database on the backend ("sqlite" or "postgresql").
inline std::string FreshDatabase(const std::string& backend, const TempFile& files) {
    if (backend == "postgresql") {
        return Cluster().NewDatabase();
    }
    return "sqlite:" + files.Path("saves.sqlite3");
}

// A well-formed blob whose bytes spell out `mark`, so two blobs of different marks differ.
inline std::string Blob(int mark) {
    const auto section = [&](int size) {
        std::string out = "[";
        for (int i = 0; i < size; ++i) {
            out += (i ? "," : "") + std::to_string((mark >> ((i % 4) * 8)) & 255);
        }
        return out + "]";
    };
    return "{\"0\":" + section(208) + ",\"1\":" + section(56) + ",\"2\":" + section(84) +
           ",\"3\":" + section(16) + ",\"4\":" + section(8) + ",\"5\":" + section(24) +
           ",\"6\":" + section(8) + ",\"7\":" + section(20) +
           ",\"20\":[],\"21\":[],\"22\":[],\"23\":[],\"24\":[],\"25\":[],\"26\":[],\"27\":[],\"28\":[]}";
}

}  // namespace servertest
