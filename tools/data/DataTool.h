// The operations of baccarat-data on stored documents (config.dat, a
// player's custom.dat): encode a JSON file into the stored format, decode a
// stored file to JSON, and print one section or one member. Each returns the
// process exit status and writes its errors to standard error.
#pragma once

#include <string>

namespace dataTool {

// Writes the styled, comment-keeping form of `input` (JSON) to `output`.
int encode(const std::string& input, const std::string& output, const std::string& passphrase);

// Writes the JSON of the stored file `input` to `output`, or to standard
// output when `output` is empty.
int decode(const std::string& input, const std::string& output, const std::string& passphrase);

// Prints section `section` of the stored file, or its member `key` when given.
int printSection(const std::string& input, const std::string& section, const std::string& key,
                 const std::string& passphrase);

}  // namespace dataTool
