#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <random>

#include "storage/AES.h"

namespace {

using Block = std::array<unsigned char, 16>;

// OpenSSL's AES-128 in ECB mode on one block.
Block openSslBlock(const Block& key, const Block& input, bool encipher) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    EXPECT_EQ(EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                                encipher ? 1 : 0),
              1);
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    Block output{};
    int written = 0;
    EXPECT_EQ(EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), 16), 1);
    EXPECT_EQ(written, 16);
    return output;
}

Block randomBlock(std::mt19937& generator) {
    std::uniform_int_distribution<int> byte(0, 255);
    Block block;
    for (unsigned char& b : block) b = static_cast<unsigned char>(byte(generator));
    return block;
}

TEST(AESAgainstOpenSsl, ManyRandomKeysAndBlocksBothWays) {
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
            const Block cipherText = randomBlock(generator);
            Block back = cipherText;
            aes.InvCipher(back.data());
            ASSERT_EQ(back, openSslBlock(key, cipherText, false)) << "key " << keys;
        }
    }
}

}  // namespace
