/*
 * Checks the AES class first on a published single-block example, then on whole buffers. The
 * buffer tests compare bytes before and after a call to find which blocks a given length reaches,
 * and show that blocks are processed independently and can be restored.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "storage/AES.h"

namespace {

using Block = std::array<unsigned char, 16>;

// FIPS-197 Appendix C.1.
constexpr Block kKey = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                        0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
constexpr Block kPlain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                          0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
constexpr Block kCipher = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                           0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};

TEST(AES, Fips197AppendixC1) {
    // One object serves both directions. Each call works in place and returns the pointer it was
    // given, so the second call starts from the first one's result.
    AES aes(kKey.data());
    Block block = kPlain;
    EXPECT_EQ(aes.Cipher(block.data()), block.data());
    EXPECT_EQ(block, kCipher);
    EXPECT_EQ(aes.InvCipher(block.data()), block.data());
    EXPECT_EQ(block, kPlain);
}

// Which 16-byte blocks of a 64-byte buffer a buffer operation touched.
std::array<bool, 4> blocksChanged(std::size_t length, const char* text, bool decipher) {
    unsigned char buffer[64] = {};
    // The rest of the buffer is zero, and the text with its terminator must fit in 64 bytes.
    std::strcpy(reinterpret_cast<char*>(buffer), text);
    unsigned char before[64];
    std::memcpy(before, buffer, sizeof buffer);
    AES aes(kKey.data());
    if (decipher) {
        aes.InvCipher(buffer, length);
    } else {
        aes.Cipher(buffer, length);
    }
    std::array<bool, 4> changed{};
    // Compares the four blocks separately, so a write beyond the expected range shows up as an
    // extra true.
    for (int b = 0; b < 4; ++b) changed[b] = std::memcmp(buffer + 16 * b, before + 16 * b, 16) != 0;
    return changed;
}

struct LengthCase {
    std::size_t length;
    // Matters for length 0, where enciphering measures the text itself; the cases with a nonzero
    // length leave it empty.
    const char* text;
    bool decipher;
    std::array<bool, 4> changed;
};

class AESLengthTest : public ::testing::TestWithParam<LengthCase> {};

// Blocks start at 0, 16, 32 and 48. Lengths 33 and 47 both pass 32 but not 48, so three blocks
// change; length 1 still changes a whole block.
TEST_P(AESLengthTest, BlocksStartingBelowTheLength) {
    const LengthCase& c = GetParam();
    EXPECT_EQ(blocksChanged(c.length, c.text, c.decipher), c.changed);
}

// With length 0, 15 characters plus the terminator fill one block and 16 spill into a second.
// Deciphering with length 0 is expected to touch nothing.
INSTANTIATE_TEST_SUITE_P(
    Lengths, AESLengthTest,
    ::testing::Values(LengthCase{32, "", false, {true, true, false, false}},
                      LengthCase{33, "", false, {true, true, true, false}},
                      LengthCase{16, "", false, {true, false, false, false}},
                      LengthCase{1, "", false, {true, false, false, false}},
                      // Length 0: up to the terminator, counted: 20 characters + 1 is two blocks.
                      LengthCase{0, "abcdefghijklmnopqrst", false, {true, true, false, false}},
                      LengthCase{0, "abcdefghijklmno", false, {true, false, false, false}},
                      LengthCase{0, "abcdefghijklmnop", false, {true, true, false, false}},
                      LengthCase{0, "abcdefghijklmnopqrst", true, {false, false, false, false}},
                      LengthCase{48, "", true, {true, true, true, false}},
                      LengthCase{47, "", true, {true, true, true, false}}));

TEST(AES, BufferRoundTripIsBlockByBlock) {
    AES aes(kKey.data());
    unsigned char buffer[48];
    // Repeats the example plaintext three times, so its known cipher block is the expected result
    // for each.
    for (int i = 0; i < 48; ++i) buffer[i] = kPlain[i % 16];
    aes.Cipher(buffer, sizeof buffer);
    // No chaining: equal plain blocks give equal cipher blocks.
    for (int b = 0; b < 3; ++b) EXPECT_EQ(std::memcmp(buffer + 16 * b, kCipher.data(), 16), 0);
    aes.InvCipher(buffer, sizeof buffer);
    for (int i = 0; i < 48; ++i) ASSERT_EQ(buffer[i], kPlain[i % 16]);
}

}  // namespace
