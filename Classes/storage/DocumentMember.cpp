/*
 * Checks a value's type before jsoncpp's member access, which fails an assertion on anything but
 * null or an object.
 */
#include "storage/DocumentMember.h"

namespace documentMember {

namespace {

bool holdsMembers(const Json::Value& value) {
    return value.isNull() || value.isObject();
}

}  // namespace

Json::Value* section(Json::Value& root, const std::string& name) {
    if (!holdsMembers(root)) return nullptr;
    // A null root turns into an object here, so even a lookup can change the tree.
    return &root[name];
}

Json::Value* slot(Json::Value& root, const std::string& sectionName, const std::string& key) {
    Json::Value* members = section(root, sectionName);
    if (members == nullptr || !holdsMembers(*members)) return nullptr;
    return &(*members)[key];
}

Json::Value memberCopy(const Json::Value& object, const std::string& key) {
    if (!object.isObject()) return Json::Value();
    return object.get(key, Json::Value());
}

}  // namespace documentMember
