// What the fuzz targets share: a scratch directory for the files an input
// becomes, a quiet log (bad input is expected to be logged, not shown), and
// the stored form of a document (plain text enciphered as the game keeps it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// A directory made once per process under the system's temporary directory,
// removed when the process ends; ends with a separator.
const std::string& scratchDirectory();

// Replaces `path` with `bytes`.
void writeFile(const std::string& path, std::string_view bytes);

// Silences the log for the rest of the run, unless BACCARAT_FUZZ_LOG is set
// (to see why an input is refused).
void quietLog();

// The stored form of a document whose text is `text`: enciphered with the
// game's passphrase, as config.dat and custom.dat are kept.
std::string storedDocument(std::string_view text);

// An input's first byte picks how the rest is stored: odd takes the rest as
// the stored bytes themselves (damaged ciphertext), even enciphers the rest
// as a document's text (so mutations reach the JSON inside).
std::string storedFromInput(const std::uint8_t* data, std::size_t size);

// The source tree's bundle (assets/Resources).
std::string sourceBundle();

}  // namespace fuzz
