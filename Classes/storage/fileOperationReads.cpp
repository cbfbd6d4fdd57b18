// Typed reads and section reads of the document store. A value is present
// when it is neither null nor an empty array or object; a present value that
// the asked type cannot hold reads as absent rather than throwing.
#include "storage/DocumentMember.h"
#include "storage/ValueReads.h"
#include "storage/fileOperation.h"

namespace {

// The member as the typed reads see it, inserted as null when missing.
Json::Value memberOf(Json::Value& root, const std::string& section, const std::string& key) {
    // The root is not const because the lookup may add the member. A null pointer means there is
    // no place for it, and it becomes a null value so that callers meet one form of absent.
    const Json::Value* member = documentMember::slot(root, section, key);
    return member != nullptr ? *member : Json::Value();
}

// Returns whether the value was present and of a fitting type, and writes `*out` either way: a
// failed read sets T{}, which is 0, false or an empty string, so a default put in `*out`
// beforehand does not survive. `out` may be null when only the answer matters.
template <class T>
bool readTyped(Json::Value& root, const std::string& section, const std::string& key, T* out) {
    const Json::Value value = memberOf(root, section, key);
    T converted{};
    const bool found = valueReads::read(value, &converted);
    if (out != nullptr) *out = found ? converted : T{};
    return found;
}

// JSON values are never converted; an absent one reads as null, or as "" when
// `absentAsEmptyText`.
bool readValue(Json::Value& root, const std::string& section, const std::string& key,
               Json::Value* out, bool absentAsEmptyText) {
    const Json::Value value = memberOf(root, section, key);
    // Here 0, false and "" count as present; null, [] and {} do not.
    const bool found = !value.empty();
    // The condition groups as (found || !absentAsEmptyText). For a stored [] the result is false
    // in both modes, but `*out` becomes [] when the flag is false and "" when it is true.
    if (out != nullptr) *out = found || !absentAsEmptyText ? value : Json::Value("");
    return found;
}

// Looks the key up through a const pointer, so a missing key is not added here. Only text comes
// back; a caller that must tell absent from present needs an overload that returns bool.
std::string readText(Json::Value& root, const std::string& section, const std::string& key) {
    const Json::Value* members = documentMember::section(root, section);
    const Json::Value value =
        members != nullptr ? documentMember::memberCopy(*members, key) : Json::Value();
    return valueReads::valueOr<std::string>(value);
}

// An empty name widens the read: no key gives the whole section, and no section gives the whole
// document, whatever the key. So section "" with key "a" returns the root, not its member "a". The
// result is a copy, and changing it does not touch the tree.
Json::Value readSection(Json::Value& root, const std::string& section, const std::string& key) {
    if (section.empty()) return root;
    const Json::Value* members = documentMember::section(root, section);
    if (members == nullptr) return Json::Value();
    return key.empty() ? *members : documentMember::memberCopy(*members, key);
}

}  // namespace

#define STORE_TYPED_READS(Name, Root, OutType)                                                 \
    bool fileOperation::Name(const std::string& section, const std::string& key, OutType* out, \
                             const std::string& file, const std::string& passphrase) {         \
        return readTyped(*Root(file, passphrase), section, key, out);                          \
    }
// The type of `out` picks the overload, so a bare nullptr is ambiguous; pass a null pointer of the
// wanted type.
STORE_TYPED_READS(readAppConfig, jsonAppRoot, std::string)
STORE_TYPED_READS(readAppConfig, jsonAppRoot, int)
STORE_TYPED_READS(readAppConfig, jsonAppRoot, bool)
STORE_TYPED_READS(readAppConfig, jsonAppRoot, std::int64_t)
STORE_TYPED_READS(readAppConfig, jsonAppRoot, double)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, std::string)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, int)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, bool)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, std::int64_t)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, double)
#undef STORE_TYPED_READS

bool fileOperation::readAppConfig(const std::string& section, const std::string& key,
                                  Json::Value* out, const std::string& file,
                                  const std::string& passphrase) {
    return readValue(*jsonAppRoot(file, passphrase), section, key, out, false);
}

// An absent value comes out as JSON "" here, where readAppConfig passes on null, [] or {} as
// found; both return false for it.
bool fileOperation::readDocConfig(const std::string& section, const std::string& key,
                                  Json::Value* out, const std::string& file,
                                  const std::string& passphrase) {
    return readValue(*jsonDocRoot(file, passphrase), section, key, out, true);
}

std::string fileOperation::readAppConfig(const std::string& section, const std::string& key,
                                         const std::string& file, const std::string& passphrase) {
    return readText(*jsonAppRoot(file, passphrase), section, key);
}

std::string fileOperation::readDocConfig(const std::string& section, const std::string& key,
                                         const std::string& file, const std::string& passphrase) {
    return readText(*jsonDocRoot(file, passphrase), section, key);
}

Json::Value fileOperation::readAppSection(const std::string& section, const std::string& key,
                                          const std::string& file, const std::string& passphrase) {
    return readSection(*jsonAppRoot(file, passphrase), section, key);
}

Json::Value fileOperation::readDocSection(const std::string& section, const std::string& key,
                                          const std::string& file, const std::string& passphrase) {
    return readSection(*jsonDocRoot(file, passphrase), section, key);
}
