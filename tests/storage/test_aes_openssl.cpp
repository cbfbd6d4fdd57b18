/*
 * Uses OpenSSL as an independent reference for the project's cipher and stored format. Random keys
 * and blocks are run through both implementations in each direction, and stored documents are
 * rebuilt block by block from OpenSSL output and compared byte for byte.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>

#include "storage/AES.h"
#include "storage/DocumentFormat.h"

namespace {

using Block = std::array<unsigned char, 16>;

// OpenSSL's AES-128 in ECB mode on one block.
Block openSslBlock(const Block& key, const Block& input, bool encipher) {
    // The context is released when the function returns.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    EXPECT_EQ(EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                                encipher ? 1 : 0),
              1);
    // With padding on, OpenSSL would hold back the last block when deciphering, and the update
    // below would write nothing instead of 16 bytes.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    Block output{};
    int written = 0;
    EXPECT_EQ(EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), 16), 1);
    EXPECT_EQ(written, 16);
    return output;
}

Block randomBlock(std::mt19937& generator) {
    // The distribution is over int because the standard does not allow character types here.
    std::uniform_int_distribution<int> byte(0, 255);
    Block block;
    for (unsigned char& b : block) b = static_cast<unsigned char>(byte(generator));
    return block;
}

TEST(AESAgainstOpenSsl, ManyRandomKeysAndBlocksBothWays) {
    // The fixed seed repeats the same sequence on each run, so the key and block numbers in a
    // failure message can be found again.
    std::mt19937 generator(20261223);
    for (int keys = 0; keys < 300; ++keys) {
        const Block key = randomBlock(generator);
        AES aes(key.data());
        for (int blocks = 0; blocks < 10; ++blocks) {
            const Block plain = randomBlock(generator);
            Block ours = plain;
            aes.Cipher(ours.data());
            ASSERT_EQ(ours, openSslBlock(key, plain, true))
                << "key " << keys << " block " << blocks;
            // A fresh random block, not the result above, so deciphering is checked on its own and
            // not just as the reverse of enciphering.
            const Block cipherText = randomBlock(generator);
            Block back = cipherText;
            aes.InvCipher(back.data());
            ASSERT_EQ(back, openSslBlock(key, cipherText, false)) << "key " << keys;
        }
    }
}

// The stored form, rebuilt from OpenSSL: the text zero-padded to whole blocks,
// each block AES-128-ECB under the passphrase's first 16 bytes, and 16 clear
// zero bytes after a text whose length is a multiple of 16.
TEST(StoredFormatAgainstOpenSsl, IsEcbOfTheZeroPaddedTextWithAClearTail) {
    const std::string passphrase = "a passphrase over sixteen bytes";
    Block key;
    std::copy_n(passphrase.begin(), 16, key.begin());
    // The lengths fall on and around block borders. Length 0 gives only the 16-byte tail, 31 gives
    // two blocks and no tail, and 32 gives two blocks and a tail, 48 bytes in all.
    for (std::size_t length : {0, 1, 15, 16, 31, 32, 33, 100}) {
        documentFormat::Bytes text(length);
        // Values run from 33 to 122, never zero, so text cannot be confused with padding.
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<unsigned char>('!' + i % 90);
        documentFormat::Bytes expected;
        for (std::size_t offset = 0; offset < length; offset += 16) {
            // Starts as zeros, so a short last piece is already padded: for length 33 the third
            // block holds one text byte and 15 zeros.
            Block block{};
            std::copy(text.begin() + offset, text.begin() + std::min(length, offset + 16),
                      block.begin());
            const Block enciphered = openSslBlock(key, block, true);
            expected.insert(expected.end(), enciphered.begin(), enciphered.end());
        }
        if (length % 16 == 0) expected.insert(expected.end(), 16, 0);
        EXPECT_EQ(documentFormat::encipher(text, passphrase), expected) << "length " << length;
    }
}

}  // namespace
