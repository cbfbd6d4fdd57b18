/*
 * Enciphers and deciphers 16-byte blocks in place under one key. The constructor expands the key
 * into byte matrices and repacks them as column words, so the two forms must stay in step. A block
 * is loaded as four words, combined with the first key, taken through nine rounds of table
 * look-ups, then unpacked to bytes for the last round. Deciphering walks the keys backwards, with
 * the middle ones passed through the inverse mixing. The buffer versions repeat this block by
 * block, and no call after construction changes a member.
 */
#include "storage/AES.h"

#include <cstdint>
#include <cstring>

namespace {

// FIPS-197 forward substitution table (Figure 7).
constexpr unsigned char kSBox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// FIPS-197 inverse substitution table (Figure 14).
constexpr unsigned char kInvSBox[256] = {
    0x52, 0x09, 0x6a, 0xd5, 0x30, 0x36, 0xa5, 0x38, 0xbf, 0x40, 0xa3, 0x9e, 0x81, 0xf3, 0xd7, 0xfb,
    0x7c, 0xe3, 0x39, 0x82, 0x9b, 0x2f, 0xff, 0x87, 0x34, 0x8e, 0x43, 0x44, 0xc4, 0xde, 0xe9, 0xcb,
    0x54, 0x7b, 0x94, 0x32, 0xa6, 0xc2, 0x23, 0x3d, 0xee, 0x4c, 0x95, 0x0b, 0x42, 0xfa, 0xc3, 0x4e,
    0x08, 0x2e, 0xa1, 0x66, 0x28, 0xd9, 0x24, 0xb2, 0x76, 0x5b, 0xa2, 0x49, 0x6d, 0x8b, 0xd1, 0x25,
    0x72, 0xf8, 0xf6, 0x64, 0x86, 0x68, 0x98, 0x16, 0xd4, 0xa4, 0x5c, 0xcc, 0x5d, 0x65, 0xb6, 0x92,
    0x6c, 0x70, 0x48, 0x50, 0xfd, 0xed, 0xb9, 0xda, 0x5e, 0x15, 0x46, 0x57, 0xa7, 0x8d, 0x9d, 0x84,
    0x90, 0xd8, 0xab, 0x00, 0x8c, 0xbc, 0xd3, 0x0a, 0xf7, 0xe4, 0x58, 0x05, 0xb8, 0xb3, 0x45, 0x06,
    0xd0, 0x2c, 0x1e, 0x8f, 0xca, 0x3f, 0x0f, 0x02, 0xc1, 0xaf, 0xbd, 0x03, 0x01, 0x13, 0x8a, 0x6b,
    0x3a, 0x91, 0x11, 0x41, 0x4f, 0x67, 0xdc, 0xea, 0x97, 0xf2, 0xcf, 0xce, 0xf0, 0xb4, 0xe6, 0x73,
    0x96, 0xac, 0x74, 0x22, 0xe7, 0xad, 0x35, 0x85, 0xe2, 0xf9, 0x37, 0xe8, 0x1c, 0x75, 0xdf, 0x6e,
    0x47, 0xf1, 0x1a, 0x71, 0x1d, 0x29, 0xc5, 0x89, 0x6f, 0xb7, 0x62, 0x0e, 0xaa, 0x18, 0xbe, 0x1b,
    0xfc, 0x56, 0x3e, 0x4b, 0xc6, 0xd2, 0x79, 0x20, 0x9a, 0xdb, 0xc0, 0xfe, 0x78, 0xcd, 0x5a, 0xf4,
    0x1f, 0xdd, 0xa8, 0x33, 0x88, 0x07, 0xc7, 0x31, 0xb1, 0x12, 0x10, 0x59, 0x27, 0x80, 0xec, 0x5f,
    0x60, 0x51, 0x7f, 0xa9, 0x19, 0xb5, 0x4a, 0x0d, 0x2d, 0xe5, 0x7a, 0x9f, 0x93, 0xc9, 0x9c, 0xef,
    0xa0, 0xe0, 0x3b, 0x4d, 0xae, 0x2a, 0xf5, 0xb0, 0xc8, 0xeb, 0xbb, 0x3c, 0x83, 0x53, 0x99, 0x61,
    0x17, 0x2b, 0x04, 0x7e, 0xba, 0x77, 0xd6, 0x26, 0xe1, 0x69, 0x14, 0x63, 0x55, 0x21, 0x0c, 0x7d,
};

// Entry j - 1 goes into round key j. Each value is the one before doubled in GF(2^8): 0x80 doubled
// is 0x100, which reduced by 0x11b gives 0x1b.
constexpr unsigned char kRoundConstants[10] = {0x01, 0x02, 0x04, 0x08, 0x10,
                                               0x20, 0x40, 0x80, 0x1b, 0x36};
constexpr int kRounds = 10;
constexpr std::size_t kBlockSize = 16;

// Block byte k is state row k % 4, column k / 4.
void storeState(const unsigned char state[4][4], unsigned char* block) {
    // Byte 6, for example, is row 2 of column 1: 6 % 4 = 2 and 6 / 4 = 1.
    for (int k = 0; k < 16; ++k) block[k] = state[k % 4][k / 4];
}

// Row r rotated left by r positions, or right by r when `right`.
void rotateRows(unsigned char state[4][4], bool right) {
    for (int r = 1; r < 4; ++r) {
        // A right turn by r is a left turn by 4 - r: turning row 1 right gives shift 3, so new
        // column 0 takes old column 3.
        const int shift = right ? 4 - r : r;
        unsigned char row[4];
        for (int c = 0; c < 4; ++c) row[c] = state[r][(c + shift) & 3];
        std::memcpy(state[r], row, 4);
    }
}

// Row r of a column word.
inline unsigned int rowOf(std::uint32_t column, int r) {
    // For the column 0x01020304, row 1 shifts by 16 bits and gives 0x02.
    return (column >> (24 - 8 * r)) & 0xffu;
}

std::uint32_t columnOf(const unsigned char state[4][4], int c) {
    // Widened before the shift: a byte promotes to int, where 0x80 or more shifted by 24 would
    // reach the sign bit.
    return static_cast<std::uint32_t>(state[0][c]) << 24 |
           static_cast<std::uint32_t>(state[1][c]) << 16 |
           static_cast<std::uint32_t>(state[2][c]) << 8 | state[3][c];
}

// Assembles each word from single bytes, so the result does not depend on the machine's byte order
// or the block's alignment.
void loadColumns(std::uint32_t columns[4], const unsigned char* block) {
    for (int c = 0; c < 4; ++c) {
        columns[c] = static_cast<std::uint32_t>(block[4 * c]) << 24 |
                     static_cast<std::uint32_t>(block[4 * c + 1]) << 16 |
                     static_cast<std::uint32_t>(block[4 * c + 2]) << 8 | block[4 * c + 3];
    }
}

void columnsToState(const std::uint32_t columns[4], unsigned char state[4][4]) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) state[r][c] = static_cast<unsigned char>(rowOf(columns[c], r));
}

}  // namespace

AES::AES(const unsigned char* key) {
    std::memcpy(sBox, kSBox, sizeof sBox);
    std::memcpy(invSBox, kInvSBox, sizeof invSBox);
    // Needs sBox filled first, because the key schedule substitutes through it.
    KeyExpansion(key, roundKeys);
    for (int round = 0; round <= kRounds; ++round) {
        State mixed;
        std::memcpy(mixed, roundKeys[round], sizeof mixed);
        // The inverse tables mix the state before the key is added. Mixing is linear over XOR, so
        // a key mixed likewise gives the same result as adding the plain key first and mixing the
        // sum. Keys 0 and 10 are used where no mixing takes place, so they stay plain.
        if (round != 0 && round != kRounds) InvMixColumns(mixed);
        for (int c = 0; c < 4; ++c) {
            cipherKeys[round][c] = columnOf(roundKeys[round], c);
            invCipherKeys[round][c] = columnOf(mixed, c);
        }
    }
}

const AES::RoundTables& AES::roundTables() {
    // The tables do not depend on the key, so all instances share them; the static's
    // initialisation runs once even if several threads arrive together.
    static const RoundTables tables = [] {
        RoundTables built{};
        for (int x = 0; x < 256; ++x) {
            for (int r = 0; r < 4; ++r) {
                State forward{};
                // A single substituted byte in row r: since mixing is linear, the XOR of four such
                // columns is the whole mixed column. For x = 0 and r = 0 the byte is 0x63 and the
                // entry becomes 0xc66363a5.
                forward[r][0] = kSBox[x];
                MixColumns(forward);
                built.forward[r][x] = columnOf(forward, 0);
                State inverse{};
                inverse[r][0] = kInvSBox[x];
                InvMixColumns(inverse);
                built.inverse[r][x] = columnOf(inverse, 0);
            }
        }
        return built;
    }();
    return tables;
}

unsigned char* AES::Cipher(unsigned char* block) {
    const RoundTables& tables = roundTables();
    Column columns[4];
    loadColumns(columns, block);
    for (int c = 0; c < 4; ++c) columns[c] ^= cipherKeys[0][c];
    // Row r of the new column c comes from column c + r before the row shift.
    for (int round = 1; round < kRounds; ++round) {
        // A separate array, because each new column reads from all four old ones.
        Column next[4];
        for (int c = 0; c < 4; ++c) {
            next[c] = tables.forward[0][rowOf(columns[c], 0)] ^
                      tables.forward[1][rowOf(columns[(c + 1) & 3], 1)] ^
                      tables.forward[2][rowOf(columns[(c + 2) & 3], 2)] ^
                      tables.forward[3][rowOf(columns[(c + 3) & 3], 3)] ^ cipherKeys[round][c];
        }
        std::memcpy(columns, next, sizeof columns);
    }
    // The last round has no column mixing, which the tables include, so it runs on bytes with the
    // plain key.
    State state;
    columnsToState(columns, state);
    SubBytes(state);
    ShiftRows(state);
    AddRoundKey(state, roundKeys[kRounds]);
    storeState(state, block);
    return block;
}

// Undoes Cipher under the same key. Row 1 looks to column (c + 3) & 3, which is c - 1 modulo 4,
// where Cipher looks to c + 1.
unsigned char* AES::InvCipher(unsigned char* block) {
    const RoundTables& tables = roundTables();
    Column columns[4];
    loadColumns(columns, block);
    for (int c = 0; c < 4; ++c) columns[c] ^= invCipherKeys[kRounds][c];
    // Row r of the new column c comes from column c - r before the row shift.
    for (int round = kRounds - 1; round > 0; --round) {
        Column next[4];
        for (int c = 0; c < 4; ++c) {
            next[c] = tables.inverse[0][rowOf(columns[c], 0)] ^
                      tables.inverse[1][rowOf(columns[(c + 3) & 3], 1)] ^
                      tables.inverse[2][rowOf(columns[(c + 2) & 3], 2)] ^
                      tables.inverse[3][rowOf(columns[(c + 1) & 3], 3)] ^ invCipherKeys[round][c];
        }
        std::memcpy(columns, next, sizeof columns);
    }
    State state;
    columnsToState(columns, state);
    // Swapping this with the substitution would change nothing, as one only moves bytes and the
    // other only replaces them; the key must come after both.
    InvShiftRows(state);
    InvSubBytes(state);
    AddRoundKey(state, roundKeys[0]);
    storeState(state, block);
    return block;
}

void* AES::Cipher(void* buffer, std::size_t length) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    // The closing zero counts: a text of three characters gives length 4, and its whole 16-byte
    // block is rewritten.
    if (length == 0) length = std::strlen(reinterpret_cast<const char*>(bytes)) + 1;
    // A length of 17 runs offsets 0 and 16, so 32 bytes change.
    for (std::size_t offset = 0; offset < length; offset += kBlockSize) Cipher(bytes + offset);
    return buffer;
}

// Zero is not taken as a text length here, since enciphered bytes may hold a zero anywhere and so
// have no end mark to search for.
void* AES::InvCipher(void* buffer, std::size_t length) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (std::size_t offset = 0; offset < length; offset += kBlockSize) InvCipher(bytes + offset);
    return buffer;
}

void AES::KeyExpansion(const unsigned char* key, unsigned char keys[11][4][4]) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) keys[0][r][c] = key[r + 4 * c];
    for (int j = 1; j <= kRounds; ++j) {
        for (int k = 0; k < 4; ++k) {
            unsigned char word[4];
            // Column 0 continues from the last column of the previous key, the others from the
            // column just written, so k has to rise in order.
            for (int r = 0; r < 4; ++r) word[r] = k == 0 ? keys[j - 1][r][3] : keys[j][r][k - 1];
            if (k == 0) {
                // Saved because the loop overwrites word[0] before word[3] needs it: bytes a, b,
                // c, d become S(b), S(c), S(d), S(a).
                const unsigned char first = word[0];
                for (int r = 0; r < 3; ++r) word[r] = sBox[word[r + 1]];
                word[3] = sBox[first];
                word[0] ^= kRoundConstants[j - 1];
            }
            for (int r = 0; r < 4; ++r) keys[j][r][k] = keys[j - 1][r][k] ^ word[r];
        }
    }
}

// Multiplies in GF(2^8) for factors a up to 0x0f, enough for the mixing steps, whose largest is
// 0x0e. With a = 0x03 and b = 0x80 the multiples are 0x80 and 0x1b, and the product is 0x9b.
inline unsigned char AES::FFmul(unsigned char a, unsigned char b) {
    // b, 2b, 4b and 8b by doubling; the low four bits of a choose which to add.
    // Masks instead of branches: the cipher spends most of its time here.
    unsigned int product = 0;
    unsigned int multiple = b;
    for (int bit = 0; bit < 4; ++bit) {
        product ^= multiple & (0u - ((a >> bit) & 1u));
        // When the top bit is set, doubling overflows the byte, and XOR with 0x1b brings it back
        // into the field.
        multiple = ((multiple << 1) ^ (0x1bu & (0u - (multiple >> 7)))) & 0xffu;
    }
    return static_cast<unsigned char>(product);
}

void AES::SubBytes(State state) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) state[r][c] = sBox[state[r][c]];
}

void AES::ShiftRows(State state) {
    rotateRows(state, false);
}

void AES::MixColumns(State state) {
    for (int c = 0; c < 4; ++c) {
        // A copy, because each new byte needs all four old ones.
        unsigned char column[4];
        for (int r = 0; r < 4; ++r) column[r] = state[r][c];
        // The factors 2, 3, 1, 1 start at the row being made: a column 01, 00, 00, 00 becomes 02,
        // 01, 01, 03.
        for (int r = 0; r < 4; ++r)
            state[r][c] = FFmul(0x02, column[r]) ^ FFmul(0x03, column[(r + 1) % 4]) ^
                          column[(r + 2) % 4] ^ column[(r + 3) % 4];
    }
}

// XOR undoes itself, so this one step serves both directions.
void AES::AddRoundKey(State state, const unsigned char roundKey[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) state[r][c] ^= roundKey[r][c];
}

void AES::InvSubBytes(State state) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) state[r][c] = invSBox[state[r][c]];
}

void AES::InvShiftRows(State state) {
    rotateRows(state, true);
}

// Undoes MixColumns with the factors of the inverse matrix: the column 02, 01, 01, 03 comes back
// as 01, 00, 00, 00.
void AES::InvMixColumns(State state) {
    for (int c = 0; c < 4; ++c) {
        unsigned char column[4];
        for (int r = 0; r < 4; ++r) column[r] = state[r][c];
        for (int r = 0; r < 4; ++r)
            state[r][c] = FFmul(0x0e, column[r]) ^ FFmul(0x0b, column[(r + 1) % 4]) ^
                          FFmul(0x0d, column[(r + 2) % 4]) ^ FFmul(0x09, column[(r + 3) % 4]);
    }
}
