#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "storage/AES.h"
#include "storage/DocumentFormat.h"

namespace {

using documentFormat::Bytes;

const std::string kPassphrase = "test passphrase of 33 characters";

Bytes textOfLength(std::size_t n) {
    Bytes text(n);
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>('a' + i % 26);
    return text;
}

// The stored bytes of a text deciphered block by block with the first 16
// bytes of the passphrase, independently of the store.
Bytes decipherByHand(const Bytes& stored, std::size_t blocks) {
    AES aes(reinterpret_cast<const unsigned char*>(kPassphrase.data()));
    Bytes plain = stored;
    for (std::size_t b = 0; b < blocks; ++b) aes.InvCipher(plain.data() + 16 * b);
    return plain;
}

struct LayoutCase {
    std::size_t textLength;
    std::size_t storedLength;
    bool clearTail;  // the last 16 bytes are stored as clear zeros
};

class StoredLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StoredLayoutTest, LengthPaddingAndClearTail) {
    const LayoutCase& c = GetParam();
    const Bytes text = textOfLength(c.textLength);
    const Bytes stored = documentFormat::encipher(text, kPassphrase);
    ASSERT_EQ(stored.size(), c.storedLength);
    const std::size_t cipherBlocks = c.clearTail ? c.storedLength / 16 - 1 : c.storedLength / 16;
    if (c.clearTail) {
        EXPECT_EQ(Bytes(stored.end() - 16, stored.end()), Bytes(16, 0));
    }
    const Bytes plain = decipherByHand(stored, cipherBlocks);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + c.textLength), text);
    EXPECT_EQ(Bytes(plain.begin() + c.textLength, plain.end()),
              Bytes(c.storedLength - c.textLength, 0));
    EXPECT_EQ(documentFormat::documentText(stored, kPassphrase),
              std::string(text.begin(), text.end()));
}

INSTANTIATE_TEST_SUITE_P(Lengths, StoredLayoutTest,
                         ::testing::Values(LayoutCase{0, 16, true}, LayoutCase{1, 16, false},
                                           LayoutCase{15, 16, false}, LayoutCase{16, 32, true},
                                           LayoutCase{32, 48, true}, LayoutCase{33, 48, false},
                                           LayoutCase{47, 48, false},
                                           LayoutCase{1000, 1008, false}));

TEST(DocumentFormat, DecipherKeepsTheLengthAndTurnsTheClearTailIntoNoise) {
    const Bytes stored = documentFormat::encipher(textOfLength(32), kPassphrase);
    const Bytes plain = documentFormat::decipher(stored, kPassphrase);
    ASSERT_EQ(plain.size(), 48u);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 32), textOfLength(32));
    EXPECT_NE(Bytes(plain.begin() + 32, plain.end()), Bytes(16, 0));
}

TEST(DocumentFormat, PartialLastBlockIsLeftAsStored) {
    Bytes stored = documentFormat::encipher(textOfLength(20), kPassphrase);
    stored.resize(40);
    const Bytes plain = documentFormat::decipher(stored, kPassphrase);
    ASSERT_EQ(plain.size(), 40u);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 16), textOfLength(16));
    EXPECT_EQ(Bytes(plain.begin() + 32, plain.end()), Bytes(stored.begin() + 32, stored.end()));
}

TEST(DocumentFormat, OnlyTheFirstSixteenPassphraseBytesAreTheKey) {
    const Bytes text = textOfLength(40);
    EXPECT_EQ(documentFormat::encipher(text, kPassphrase),
              documentFormat::encipher(text, kPassphrase.substr(0, 16)));
    EXPECT_EQ(documentFormat::encipher(text, kPassphrase),
              documentFormat::encipher(text, kPassphrase.substr(0, 16) + "something else"));
    std::string otherKey = kPassphrase;
    otherKey[15] ^= 1;
    EXPECT_NE(documentFormat::encipher(text, kPassphrase),
              documentFormat::encipher(text, otherKey));
}

TEST(DocumentFormat, EmptyPassphraseStoresTheBareText) {
    const Bytes text = documentFormat::bytesOf("{\"a\" : 1}\n");
    EXPECT_EQ(documentFormat::encipher(text, ""), text);
    EXPECT_EQ(documentFormat::decipher(text, ""), text);
    EXPECT_EQ(documentFormat::documentText(text, ""), "{\"a\" : 1}\n");
}

TEST(DocumentFormat, ReaderStopsAtTheEndOfTheRootValue) {
    std::string text = "{ \"a\" : 1 }";
    text += std::string("\0\0\x01\x9a garbage ] } {", 17);
    const std::optional<Json::Value> tree = documentFormat::parseDocument(text);
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["a"].asInt(), 1);
}

TEST(DocumentFormat, OnlyAnObjectIsADocument) {
    for (const char* text : {"", "12abc", "[1, 2]", "\"text\"", "null", "{ \"a\" : ", "garbage"})
        EXPECT_FALSE(documentFormat::parseDocument(text)) << text;
    std::string error;
    EXPECT_FALSE(documentFormat::parseDocument("[1]", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(documentFormat::parseDocument("// a comment\n{}"));
}

TEST(DocumentFormat, AbsurdNestingIsADamagedDocumentNotACrash) {
    const std::string text = "{\"a\":" + std::string(100000, '[');
    EXPECT_FALSE(documentFormat::parseDocument(text));
}

TEST(DocumentFormat, StyledTextIndentsThreeSpacesAndEndsInALineFeed) {
    Json::Value tree;
    tree["section"]["key"] = 5;
    tree["section"]["list"].append(1);
    tree["section"]["list"].append(2);
    EXPECT_EQ(documentFormat::styledText(tree),
              "{\n   \"section\" : {\n      \"key\" : 5,\n      \"list\" : [ 1, 2 ]\n   }\n}\n");
}

}  // namespace
