/*
 * Writes the log line for a member of the wrong kind and builds numbered member names for the
 * tables.
 */
#include "frame/BindingConvention.h"

void logWrongMemberKind(const std::string& memberName, const BindSite& site) {
    stage::log("Assert failed: member \"%s\" is of the wrong kind (%s, %s, line %d)",
               memberName.c_str(), site.file, site.operation, site.line);
}

std::vector<std::string> numberedNames(const char* pattern, int first, std::size_t count) {
    const std::string text = pattern;
    const std::size_t hole = text.find("%d");
    std::vector<std::string> names;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string number = std::to_string(first + static_cast<int>(k));
        // Skips the two characters of %d: "seat%d" from 1 gives seat1, seat2; a pattern without %d
        // is repeated unchanged.
        names.push_back(hole == std::string::npos
                            ? text
                            : text.substr(0, hole) + number + text.substr(hole + 2));
    }
    return names;
}
