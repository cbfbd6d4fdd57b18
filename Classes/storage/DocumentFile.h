// A document file on disk: replaced atomically, and kept aside when it turns
// out damaged so that no later save can overwrite what may still be rescued.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace documentFile {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`: a crash leaves the old or the new file, never a
// part. False (logged, `path` untouched) on any failure, or when `path` is a
// damaged file that could not be kept aside; false (logged) too when the
// platform's storage sync (stage/base/StorageSync.h) fails after the rename.
bool replace(const std::string& path, const std::vector<unsigned char>& bytes);

// Moves the damaged file at `path` to "<path>.damaged-YYYYMMDD-HHMMSS" (a
// number added when taken) and logs where. When it cannot be moved, `path` is
// protected from replace() for the rest of the run. Returns the new name.
std::optional<std::string> keepAside(const std::string& path, const char* reason);

// Keeps a copy of the file at `path` aside under the name keepAside gives and
// logs where, leaving the file itself in place. Returns the copy's name.
std::optional<std::string> keepCopyAside(const std::string& path, const char* reason);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::vector<unsigned char>> read(const std::string& path);

}  // namespace documentFile
