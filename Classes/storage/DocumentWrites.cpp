/*
 * Finds the member or section through documentMember, creating it when missing, then swaps the new
 * value in. Only the tree in memory changes.
 */
#include "storage/DocumentWrites.h"

#include "stage/base/Log.h"
#include "storage/DocumentMember.h"

namespace documentWrites {

namespace {

// Replaces the value of `target` but not its comments.
void assignKeepingComments(Json::Value& target, Json::Value value) {
    // swapPayload() exchanges type and contents but not comments; the old value is destroyed with
    // the parameter.
    target.swapPayload(value);
}

}  // namespace

bool setMember(Json::Value& root, const std::string& section, const std::string& key,
               Json::Value value, const std::string& file) {
    Json::Value* member = documentMember::slot(root, section, key);
    if (member == nullptr) {
        stage::log("Cannot write %s/%s in %s: the section is not an object", section.c_str(),
                   key.c_str(), file.c_str());
        return false;
    }
    assignKeepingComments(*member, std::move(value));
    return true;
}

bool setSection(Json::Value& root, const std::string& section, Json::Value value) {
    Json::Value* members = documentMember::section(root, section);
    if (members == nullptr) return false;
    // The value's type is not checked: after a section is set to a number, setMember() on it
    // returns false.
    assignKeepingComments(*members, std::move(value));
    return true;
}

}  // namespace documentWrites
