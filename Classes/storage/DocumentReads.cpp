/*
 * Reads go through a copy of the member, so converting it cannot alter the stored value, though
 * looking it up can add nulls to the tree. The typed overloads share readTyped(), which leaves the
 * conversion to valueReads; value() hands over the JSON as it is. text() and sectionCopy() look
 * the key up without inserting it and create at most the section.
 */
#include "storage/DocumentReads.h"

#include "storage/DocumentMember.h"
#include "storage/ValueReads.h"

namespace documentReads {

namespace {

// The member as the typed reads see it, inserted as null when missing.
Json::Value memberOf(Json::Value& root, const std::string& section, const std::string& key) {
    const Json::Value* member = documentMember::slot(root, section, key);
    return member != nullptr ? *member : Json::Value();
}

template <class T>
bool readTyped(Json::Value& root, const std::string& section, const std::string& key, T* out) {
    const Json::Value value = memberOf(root, section, key);
    T converted{};
    const bool found = valueReads::read(value, &converted);
    // `out` is overwritten on failure too, so a caller's earlier value does not survive a failed
    // read.
    if (out != nullptr) *out = found ? converted : T{};
    return found;
}

}  // namespace

bool typed(Json::Value& root, const std::string& section, const std::string& key,
           std::string* out) {
    return readTyped(root, section, key, out);
}

bool typed(Json::Value& root, const std::string& section, const std::string& key, int* out) {
    return readTyped(root, section, key, out);
}

bool typed(Json::Value& root, const std::string& section, const std::string& key, bool* out) {
    return readTyped(root, section, key, out);
}

bool typed(Json::Value& root, const std::string& section, const std::string& key,
           std::int64_t* out) {
    return readTyped(root, section, key, out);
}

bool typed(Json::Value& root, const std::string& section, const std::string& key, double* out) {
    return readTyped(root, section, key, out);
}

bool value(Json::Value& root, const std::string& section, const std::string& key, Json::Value* out,
           bool absentAsEmptyText) {
    const Json::Value member = memberOf(root, section, key);
    // empty() holds for null, [] and {}, while 0, false and "" count as present.
    const bool found = !member.empty();
    // With `absentAsEmptyText` false, a member holding {} is still copied to `out` as {} although
    // the result is false.
    if (out != nullptr) *out = found || !absentAsEmptyText ? member : Json::Value("");
    return found;
}

std::string text(Json::Value& root, const std::string& section, const std::string& key) {
    const Json::Value* members = documentMember::section(root, section);
    const Json::Value member =
        members != nullptr ? documentMember::memberCopy(*members, key) : Json::Value();
    return valueReads::valueOr<std::string>(member);
}

Json::Value sectionCopy(Json::Value& root, const std::string& section, const std::string& key) {
    // An empty section name wins over any key: the whole tree is returned and `key` is ignored.
    if (section.empty()) return root;
    const Json::Value* members = documentMember::section(root, section);
    if (members == nullptr) return Json::Value();
    return key.empty() ? *members : documentMember::memberCopy(*members, key);
}

}  // namespace documentReads
