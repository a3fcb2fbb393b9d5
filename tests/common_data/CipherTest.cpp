// Base64, AES-256-CBC and the data-file cipher, checked against the openssl command line.
#include "library/EncryptionScript.h"
#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/json/JsonValue.h"

#include "TempDir.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using platform::Aes256Cbc;
using platform::Base64;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    using namespace std::literals;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {""sv, ""sv},
        {"f"sv, "Zg=="sv},
        {"fo"sv, "Zm8="sv},
        {"foo"sv, "Zm9v"sv},
        {"foob"sv, "Zm9vYg=="sv},
        {"fooba"sv, "Zm9vYmE="sv},
        {"foobar"sv, "Zm9vYmFy"sv},
        {"\xff\xfe\x00"sv, "//4A"sv},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, RejectsEverythingButTheCanonicalForm) {
    const char* cases[] = {
        "Zg=",       // length not a multiple of four
        "Zm9",       // missing padding
        "Zm9v\n",    // white space
        "Zm 9v",     // white space inside
        "Zm9v!A==",  // character outside the alphabet
        "Zg=a",      // padding before the end
        "Z===",      // three padding characters
        "====",      // padding only
        "Zh==",      // unused bits set
        "Zm9=",      // unused bits set with one padding character
        "Zm9v-_==",  // URL-safe alphabet
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(Base64::Decode(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Long input is converted in pieces; the pieces must join into one text and back.
TEST(Base64Test, RoundTripsInputLongerThanOnePiece) {
    std::vector<std::uint8_t> plain((3u << 20) * 2 + 5);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<std::uint8_t>(i * 131 + (i >> 9));
    }
    const std::string text = Base64::Encode(plain);
    EXPECT_EQ(text.size(), (plain.size() + 2) / 3 * 4);
    EXPECT_EQ(text.find('='), text.size() - 1);
    const auto decoded = Base64::Decode(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, plain);
}

TEST(Aes256CbcTest, RoundTripsEveryPaddingLength) {
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 16> iv{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    for (std::size_t length = 0; length <= 33; ++length) {
        std::vector<std::uint8_t> plain(length, 0x5A);
        auto cipher = Aes256Cbc::Encrypt(plain, key, iv);
        ASSERT_TRUE(cipher);
        // PKCS#7 always adds 1 to 16 bytes.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
        auto back = Aes256Cbc::Decrypt(*cipher, key, iv);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, plain);
    }
}

TEST(Aes256CbcTest, ReportsBadKeysLengthsAndPadding) {
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 16> iv{};
    auto cipher = Aes256Cbc::Encrypt(Bytes("some rule data"), key, iv);
    ASSERT_TRUE(cipher);

    std::string error;
    EXPECT_FALSE(Aes256Cbc::Encrypt(Bytes("x"), std::span(key).first(16), iv, &error));
    EXPECT_NE(error.find("key"), std::string::npos);
    EXPECT_FALSE(Aes256Cbc::Decrypt(*cipher, key, std::span(iv).first(8), &error));
    EXPECT_NE(error.find("initialisation vector"), std::string::npos);
    EXPECT_FALSE(Aes256Cbc::Decrypt(std::span(*cipher).first(15), key, iv, &error));
    EXPECT_NE(error.find("blocks"), std::string::npos);

    // A different key turns the last block into garbage, which fails the padding check (with a
    // chance of about 1 in 256 of looking valid, so the key is fixed).
    std::array<std::uint8_t, 32> otherKey{};
    otherKey[0] = 1;
    EXPECT_FALSE(Aes256Cbc::Decrypt(*cipher, otherKey, iv, &error));
    EXPECT_NE(error.find("padding"), std::string::npos);
}

// The key and IV as hex, read from the same settings file the build turns into the header.
std::pair<std::string, std::string> ConfiguredCipherHex() {
    std::ifstream in(std::filesystem::path(testsupport::SourceDir()) / "config/datafile_cipher.json");
    std::stringstream text;
    text << in.rdbuf();
    auto document = platform::JsonValue::Parse(text.str());
    EXPECT_TRUE(document);
    if (!document) {
        return {};
    }
    return {*document->Find("key")->AsString(), *document->Find("iv")->AsString()};
}

int RunOpenssl(const std::string& arguments) {
    const auto [key, iv] = ConfiguredCipherHex();
    const std::string command =
        "openssl enc -aes-256-cbc -K " + key + " -iv " + iv + " -base64 -A " + arguments;
    return std::system(command.c_str());
}

// Korean and Japanese text, so a UTF-8 mix-up in either direction shows.
constexpr std::string_view Sample = R"([[10000,"M1911","무기 데이터",1.5],[3,"テスト",null]])";

TEST(EncryptionScriptTest, DecryptsWhatTheOpensslCommandLineEncrypts) {
    TempDir dir;
    dir.Write("plain", Sample);
    ASSERT_EQ(
        RunOpenssl("-in " + (dir.Path() / "plain").string() + " -out " + (dir.Path() / "cipher").string()),
        0);
    std::string error;
    auto text = EncryptionScript::get_StringDecrypt(dir.Read("cipher"), &error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, Sample);
}

TEST(EncryptionScriptTest, EncryptsWhatTheOpensslCommandLineDecrypts) {
    TempDir dir;
    auto packed = EncryptionScript::get_StringEncrypt(Sample);
    ASSERT_TRUE(packed);
    dir.Write("cipher", *packed);
    ASSERT_EQ(
        RunOpenssl("-d -in " + (dir.Path() / "cipher").string() + " -out " + (dir.Path() / "plain").string()),
        0);
    EXPECT_EQ(dir.Read("plain"), Sample);
}

TEST(EncryptionScriptTest, RefusesEmptyInputAndFailsWholeOnCorruptText) {
    std::string error;
    EXPECT_FALSE(EncryptionScript::Decrypt({}, {}, {}, &error));
    EXPECT_FALSE(error.empty());

    auto packed = EncryptionScript::get_StringEncrypt(Sample);
    ASSERT_TRUE(packed);
    EXPECT_FALSE(EncryptionScript::get_StringDecrypt("", &error));
    EXPECT_FALSE(EncryptionScript::get_StringDecrypt(*packed + "\n", &error));
    EXPECT_NE(error.find("Base64"), std::string::npos);
    // Dropping the last block leaves whole blocks whose padding is wrong.
    auto cipher = Base64::Decode(*packed);
    ASSERT_TRUE(cipher);
    cipher->resize(cipher->size() - 16);
    EXPECT_FALSE(EncryptionScript::get_StringDecrypt(Base64::Encode(*cipher), &error));
}

TEST(EncryptionScriptTest, EmptyKeyAndIvMeanTheDefaults) {
    auto cipher = EncryptionScript::Encrypt(Bytes("abc"));
    ASSERT_TRUE(cipher);
    auto explicitDefaults =
        EncryptionScript::Decrypt(*cipher, EncryptionScript::DefaultKey(), EncryptionScript::DefaultIV());
    ASSERT_TRUE(explicitDefaults);
    EXPECT_EQ(*explicitDefaults, Bytes("abc"));
    EXPECT_EQ(EncryptionScript::DefaultKey().size(), 32u);
    EXPECT_EQ(EncryptionScript::DefaultIV().size(), 16u);
}

}  // namespace
