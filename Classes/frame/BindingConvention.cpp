#include "frame/BindingConvention.h"

void logWrongMemberKind(const std::string& memberName, const BindSite& site) {
    stage::log("Assert failed: member \"%s\" is of the wrong kind (%s, %s, line %d)",
               memberName.c_str(), site.file, site.operation, site.line);
}
