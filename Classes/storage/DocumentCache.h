// The store's two one-entry caches of parsed trees: the app tree (bundle
// files) and the document tree (writable directory). A cache reloads only
// when another file name is asked of it; the passphrase is recorded, never
// compared. A document that cannot be read or parsed is kept aside before
// any save could replace it.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace documentCache {

// The tree of the app data file `file`, loaded unless it is the one cached.
Json::Value& appTree(const std::string& file, const std::string& passphrase);
// Whether the app tree holds `file`: false when it was not asked for last or
// did not load (missing, or does not parse).
bool holdsAppTree(const std::string& file);
// The tree of the document file `file`; a missing or empty file reads as {}.
Json::Value& documentTree(const std::string& file, const std::string& passphrase);

// Moves the document file aside ("<file>.damaged-<UTC time>") and empties its
// cached tree; false when it could not be moved.
bool keepAside(const std::string& file, const char* reason);
// The document file `file` holds a value this build cannot read as it is
// (`reason` for the log): before its next save replaces it, a copy of the
// file as it is now is kept aside (see takeCopiedAside).
void keepOriginalBeforeNextSave(const std::string& file, const std::string& reason);
// Called before each save of `file`: keeps the copy when one is due. False
// when it could not be kept; the save must then not go on.
bool keepOriginalIfDue(const std::string& file);

// Where documents were kept aside since the last call, oldest first.
std::vector<std::string> takeKeptAside();
// Where copies were kept before a save since the last call, oldest first.
std::vector<std::string> takeCopiedAside();

}  // namespace documentCache
