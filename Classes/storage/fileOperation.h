// The document store: every persistent value is root -> section -> key in a
// JSON document, named with its file and passphrase. App data files are read
// from the bundle; document files live in the writable directory and are
// rewritten whole, atomically, on every write. A non-empty passphrase stores
// the text AES-128 enciphered block by block (first 16 bytes of the
// passphrase are the key), zero-padded, with a clear zero block appended when
// the text length is a multiple of 16. One parsed tree of each kind is cached.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The tree of the app data file `file`, loaded (deciphered when `passphrase`
// is not empty) unless it is the file already cached. Never null.
Json::Value* jsonAppRoot(const std::string& file, const std::string& passphrase);
// Whether the tree jsonAppRoot last gave is that of `file`, loaded: false
// when the file was missing or did not parse.
bool appRootLoaded(const std::string& file);

// The tree of the document file `file`; a missing or empty file reads as {}.
// A file that exists but cannot be read or parsed is first moved aside to
// "<file>.damaged-<UTC time>" (logged). Never null.
Json::Value* jsonDocRoot(const std::string& file, const std::string& passphrase);

class fileOperation {
public:
    // Raw bytes of a file, owned by the caller.
    using ByteData = std::vector<unsigned char>;

    // Bundle files, found through the resolution directories; empty if missing.
    static ByteData readApplicationData(const std::string& name);
    static ByteData readApplicationData(const std::string& name, const std::string& passphrase);

    // Document files; empty if they cannot be opened.
    static ByteData readDocumentData(const std::string& name);
    static ByteData readDocumentData(const std::string& name, const std::string& passphrase);

    // Replaces the document file atomically (temporary file beside it, flushed
    // to disk, renamed over it). False when nothing could be written; the old
    // file is then unchanged.
    static bool writeDocumentData(const ByteData& data, const std::string& name);
    static bool writeDocumentData(const ByteData& data, const std::string& name,
                                  const std::string& passphrase);
    // Serialised with the styled writer, then stored as above.
    static bool writeDocumentData(const Json::Value& tree, const std::string& name);
    static bool writeDocumentData(const Json::Value& tree, const std::string& name,
                                  const std::string& passphrase);

    // Removes the document file; the cached tree stays.
    static void deleteDocumentData(const std::string& name);

    // Keeps a document that parses but cannot be used (`reason` says why,
    // for the log) aside as a damaged one is kept, and empties its cached
    // tree, so the next access starts afresh. False when it could not be moved:
    // it is then never overwritten during this run.
    static bool keepDocumentAside(const std::string& name, const char* reason);
    // The document holds a value this build cannot read as it is (`reason`
    // for the log): before its next save replaces it, a copy of the file as
    // it is now is kept aside ("<name>.damaged-<UTC time>"). A save is
    // refused while that copy cannot be made.
    static void keepOriginalBeforeNextSave(const std::string& name, const std::string& reason);
    // Where such copies were kept since the last call, oldest first; each is
    // handed out once, so the player can be told once.
    static std::vector<std::string> takeDocumentsCopiedAside();
    // Where documents were kept aside (damaged, or by keepDocumentAside)
    // since the last call, oldest first; each is handed out once, so the
    // player can be told once.
    static std::vector<std::string> takeDocumentsKeptAside();

    // Writable directory followed by `name`.
    static std::string fileAppendPath(const std::string& name);
    // Whether the document file exists; a damaged one that loading kept aside
    // no longer does, so start-up treats it as a first run.
    static bool docFileExists(const std::string& name);
    // Relative to the bundle root, without the resolution directories.
    static bool appFileExists(const std::string& name);
    // Last status change of the bundle file; prints "lstat is wrong." and
    // returns 0 when its status cannot be read.
    static int getAppDate(const std::string& name);

    // Bundle path of the scene file to load for a scene name, as the device
    // profile of the game's frame chooses it; the name as given until the
    // profile has set its chooser (setPlayformResolution does).
    static std::string getInterfaceFile(const std::string& name);
    using InterfaceFileChooser = std::function<std::string(const std::string& name)>;
    static void setInterfaceFileChooser(InterfaceFileChooser chooser);

    // Typed reads of section/key. True when the value is present (not null,
    // not an empty array or object) and of a usable type; otherwise the out
    // value gets 0, 0.0, false or "" (a JSON value: null for the app tree, ""
    // for the document tree). A missing key is left in the tree as null.
    static bool readAppConfig(const std::string& section, const std::string& key, std::string* out,
                              const std::string& file, const std::string& passphrase);
    static bool readAppConfig(const std::string& section, const std::string& key, int* out,
                              const std::string& file, const std::string& passphrase);
    static bool readAppConfig(const std::string& section, const std::string& key, bool* out,
                              const std::string& file, const std::string& passphrase);
    static bool readAppConfig(const std::string& section, const std::string& key, std::int64_t* out,
                              const std::string& file, const std::string& passphrase);
    static bool readAppConfig(const std::string& section, const std::string& key, double* out,
                              const std::string& file, const std::string& passphrase);
    static bool readAppConfig(const std::string& section, const std::string& key, Json::Value* out,
                              const std::string& file, const std::string& passphrase);
    static bool readDocConfig(const std::string& section, const std::string& key, std::string* out,
                              const std::string& file, const std::string& passphrase);
    static bool readDocConfig(const std::string& section, const std::string& key, int* out,
                              const std::string& file, const std::string& passphrase);
    static bool readDocConfig(const std::string& section, const std::string& key, bool* out,
                              const std::string& file, const std::string& passphrase);
    static bool readDocConfig(const std::string& section, const std::string& key, std::int64_t* out,
                              const std::string& file, const std::string& passphrase);
    static bool readDocConfig(const std::string& section, const std::string& key, double* out,
                              const std::string& file, const std::string& passphrase);
    static bool readDocConfig(const std::string& section, const std::string& key, Json::Value* out,
                              const std::string& file, const std::string& passphrase);

    // The value as text ("" when absent or not convertible).
    static std::string readAppConfig(const std::string& section, const std::string& key,
                                     const std::string& file, const std::string& passphrase);
    static std::string readDocConfig(const std::string& section, const std::string& key,
                                     const std::string& file, const std::string& passphrase);

    // A copy of: the whole tree (empty section), the whole section (empty key),
    // or one member of the section; null when absent.
    static Json::Value readAppSection(const std::string& section, const std::string& key,
                                      const std::string& file, const std::string& passphrase);
    static Json::Value readDocSection(const std::string& section, const std::string& key,
                                      const std::string& file, const std::string& passphrase);

    // Set section/key in the document tree, then save the whole document.
    // False when the save failed (the tree keeps the new value) or the section
    // holds something other than an object.
    static bool writeDocConfig(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file,
                               const std::string& passphrase);
    static bool writeDocConfig(const std::string& section, const std::string& key,
                               const char* value, const std::string& file,
                               const std::string& passphrase);
    static bool writeDocConfig(const std::string& section, const std::string& key, int value,
                               const std::string& file, const std::string& passphrase);
    static bool writeDocConfig(const std::string& section, const std::string& key, bool value,
                               const std::string& file, const std::string& passphrase);
    static bool writeDocConfig(const std::string& section, const std::string& key,
                               std::int64_t value, const std::string& file,
                               const std::string& passphrase);
    static bool writeDocConfig(const std::string& section, const std::string& key, double value,
                               const std::string& file, const std::string& passphrase);
    // An empty key replaces the whole section. A value handed over (moved)
    // goes into the tree without a copy.
    static bool writeDocConfig(const std::string& section, const std::string& key,
                               Json::Value value, const std::string& file,
                               const std::string& passphrase);
    // Two sections replaced, one save.
    static bool writeDocConfig(const std::string& section1, const Json::Value& value1,
                               const std::string& section2, const Json::Value& value2,
                               const std::string& file, const std::string& passphrase);
    // Saves the cached document tree as it is.
    static bool writeDocConfig(const std::string& file, const std::string& passphrase);
};
