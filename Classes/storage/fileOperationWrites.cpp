// Writes of the document store: the cached document tree is changed in place,
// then saved whole. Replacing a member keeps the comments attached to it.
#include "stage/base/Log.h"
#include "storage/DocumentMember.h"
#include "storage/fileOperation.h"

namespace {

// Replaces the value of `target` but not its comments.
void assignKeepingComments(Json::Value& target, Json::Value value) {
    // swapPayload exchanges type and data and leaves comments where they are; a plain assignment
    // would also bring in the comments of `value`, which a newly built one lacks. The old data
    // moves into the parameter and is freed on return.
    target.swapPayload(value);
}

// Common path of the single-member writes. Each successful change saves the whole document, so a
// row of writes costs as many saves.
bool writeMember(const std::string& section, const std::string& key, Json::Value value,
                 const std::string& file, const std::string& passphrase) {
    // A reference, not a copy: the change has to land in the cached tree itself.
    Json::Value& root = *jsonDocRoot(file, passphrase);
    Json::Value* member = documentMember::slot(root, section, key);
    if (member == nullptr) {
        stage::log("Cannot write %s/%s in %s: the section is not an object", section.c_str(),
                   key.c_str(), file.c_str());
        return false;
    }
    assignKeepingComments(*member, std::move(value));
    return fileOperation::writeDocumentData(root, file, passphrase);
}

// Changes the tree without saving it, so that a caller can replace several sections and save once.
// False means this section was not replaced.
bool writeSection(Json::Value& root, const std::string& section, Json::Value value) {
    Json::Value* members = documentMember::section(root, section);
    if (members == nullptr) return false;
    assignKeepingComments(*members, std::move(value));
    return true;
}

}  // namespace

// The value is stored as JSON text, so "12" stays a string and does not become a number.
bool fileOperation::writeDocConfig(const std::string& section, const std::string& key,
                                   const std::string& value, const std::string& file,
                                   const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value), file, passphrase);
}

// Needed beside the std::string overload: C++ prefers turning a pointer into bool over building a
// std::string, so without it a literal would be stored as true. A null pointer is stored as "".
bool fileOperation::writeDocConfig(const std::string& section, const std::string& key,
                                   const char* value, const std::string& file,
                                   const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value != nullptr ? value : ""), file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key, int value,
                                   const std::string& file, const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value), file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key, bool value,
                                   const std::string& file, const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value), file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key,
                                   std::int64_t value, const std::string& file,
                                   const std::string& passphrase) {
    // The cast picks one constructor even where std::int64_t and Json::Int64 are different types
    // of the same width.
    return writeMember(section, key, Json::Value(static_cast<Json::Int64>(value)), file,
                       passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key, double value,
                                   const std::string& file, const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value), file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key,
                                   Json::Value value, const std::string& file,
                                   const std::string& passphrase) {
    // With an empty key the value replaces the whole section, so members it does not contain are
    // gone afterwards.
    if (!key.empty()) return writeMember(section, key, std::move(value), file, passphrase);
    Json::Value& root = *jsonDocRoot(file, passphrase);
    return writeSection(root, section, std::move(value)) &&
           writeDocumentData(root, file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section1, const Json::Value& value1,
                                   const std::string& section2, const Json::Value& value2,
                                   const std::string& file, const std::string& passphrase) {
    Json::Value& root = *jsonDocRoot(file, passphrase);
    // The && chain fixes the order: section2 is replaced only after section1 was, and the one save
    // runs only when both were. With the same name given twice, value2 stays.
    return writeSection(root, section1, value1) && writeSection(root, section2, value2) &&
           writeDocumentData(root, file, passphrase);
}

// Saves the tree as it stands, with no change of its own.
bool fileOperation::writeDocConfig(const std::string& file, const std::string& passphrase) {
    return writeDocumentData(*jsonDocRoot(file, passphrase), file, passphrase);
}
