// A document file on disk: replaced atomically, and kept aside when it turns
// out damaged so that no later save can overwrite what may still be rescued.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace documentFile {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`: a crash leaves the old or the new file, never a
// part. False (logged, `path` untouched) on any failure, or when `path` is a
// damaged file that could not be kept aside or one left as it is; false
// (logged) too when the platform's storage sync (stage/base/StorageSync.h)
// fails after the rename. A stale temporary file is removed first, and the
// new one is created afresh, never through a link planted at its name. A
// failure to write is posted for the player (storage/StoreNotices.h).
bool replace(const std::string& path, const std::vector<unsigned char>& bytes);

// Moves the damaged file at `path` to "<path>.damaged-YYYYMMDD-HHMMSS" (a
// number added when taken) and logs where. When it cannot be moved, the file
// is protected from replace() for the rest of the run (while it stays at
// `path`: one put in its place since is not). Returns the new name.
std::optional<std::string> keepAside(const std::string& path, const char* reason);

// Keeps a copy of the file at `path` aside under the name keepAside gives and
// logs where, leaving the file itself in place. Returns the copy's name.
std::optional<std::string> keepCopyAside(const std::string& path, const char* reason);

// The largest document read: a record takes kilobytes, so a file of more is
// not one (a link to a device, a planted file) and would only exhaust memory.
inline constexpr std::size_t kLargestDocument = 4u << 20;

enum class ReadFault {
    none,
    cannotRead,  // missing, a directory, or a failed read
    notARecord,  // a FIFO, a device, a socket, or more than kLargestDocument bytes
};

struct Contents {
    std::vector<unsigned char> bytes;  // empty unless read
    ReadFault fault = ReadFault::none;
};

// The whole file when it is a regular file of at most kLargestDocument
// bytes. A FIFO is never waited on and a device never read.
Contents read(const std::string& path);

// Leaves the file at `path` as it is (`reason` for the log) and protects it
// from replace() as keepAside protects a file it cannot move.
void leaveAsItIs(const std::string& path, const char* reason);

}  // namespace documentFile
