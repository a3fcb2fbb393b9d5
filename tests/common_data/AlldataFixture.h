// A temporary asset root for the rule-table loader, with helpers that write data files into it.
#pragma once

#include "common/ALLDATA.h"
#include "library/EncryptionScript.h"

#include "TempDir.h"

#include <gtest/gtest.h>

class AlldataFixture : public ::testing::Test {
protected:
    TempDir assets;

    void SetUp() override {
        ALLDATA::Clear();
        ALLDATA::SetResourceReader({});
        ALLDATA::SetAssetRoot(assets.Path());
    }
    void TearDown() override {
        ALLDATA::Clear();
        ALLDATA::SetAssetRoot("assets");
    }

    // Encrypts the JSON text as the packing tool does and stores it as "110_DataFile/encry_<name>".
    void WriteTable(const std::string& name, std::string_view json) {
        auto packed = EncryptionScript::get_StringEncrypt(json);
        ASSERT_TRUE(packed);
        WriteRaw(name, *packed);
    }
    void WriteRaw(const std::string& name, std::string_view text) {
        assets.Write("110_DataFile/encry_" + name, text);
    }
    void WriteLanguage(std::string_view code, std::string_view json) {
        assets.Write("111_LanguageFile/" + std::string(code) + "/TextData.json", json);
    }
};
