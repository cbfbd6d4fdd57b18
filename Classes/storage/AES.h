// AES-128 (FIPS-197): 4 x 4 byte state, table substitution, row shifts,
// column mixing in GF(2^8) and a key schedule expanded once at construction.
// Rounds 1-9 run table-driven: substitution, row shift and column mixing of a
// column are four look-ups in tables built once per process from the
// textbook steps; the last round runs the steps themselves. Buffers are
// processed block by block, each 16-byte block on its own (no chaining, no
// initialisation vector).
#pragma once

#include <cstddef>
#include <cstdint>

class AES {
public:
    // `key` points to 16 bytes; exactly those are read.
    explicit AES(const unsigned char* key);
    virtual ~AES() = default;

    // Enciphers / deciphers the 16 bytes at `block` in place; returns `block`.
    unsigned char* Cipher(unsigned char* block);
    unsigned char* InvCipher(unsigned char* block);

    // Enciphers in place every 16-byte block starting below `length`; a partial
    // last block is enciphered whole, so the caller provides room up to the
    // next multiple of 16. Length 0 means up to and including the first zero
    // byte. Returns `buffer`.
    void* Cipher(void* buffer, std::size_t length);

    // Deciphers in place every 16-byte block starting below `length` (length 0:
    // nothing). Returns `buffer`.
    void* InvCipher(void* buffer, std::size_t length);

private:
    using State = unsigned char[4][4];
    // A state column as a word, row 0 in the high byte.
    using Column = std::uint32_t;

    // forward[r][x]: the column that MixColumns makes of sBox[x] in row r and
    // zeros elsewhere; inverse[r][x] likewise with invSBox and InvMixColumns.
    struct RoundTables {
        Column forward[4][256];
        Column inverse[4][256];
    };
    static const RoundTables& roundTables();

    void KeyExpansion(const unsigned char* key, unsigned char keys[11][4][4]) const;
    static unsigned char FFmul(unsigned char a, unsigned char b);
    void SubBytes(State state) const;
    static void ShiftRows(State state);
    static void MixColumns(State state);
    static void AddRoundKey(State state, const unsigned char roundKey[4][4]);
    void InvSubBytes(State state) const;
    static void InvShiftRows(State state);
    static void InvMixColumns(State state);

    unsigned char sBox[256];
    unsigned char invSBox[256];
    unsigned char roundKeys[11][4][4];
    Column cipherKeys[11][4];     // roundKeys as columns
    Column invCipherKeys[11][4];  // the same, keys 1-9 through InvMixColumns (they act after it)
};
