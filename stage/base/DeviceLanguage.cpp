/*
 * Picks one of two languages from the start of a locale code. A code kept by setDeviceLanguage
 * comes before the environment, which is read only while that code is empty.
 */
#include "stage/base/DeviceLanguage.h"

#include <cstdlib>

namespace stage {

namespace {

std::string& languageOverride() {
    static std::string code;
    return code;
}

// The locale variables in the order POSIX gives them precedence.
std::string_view environmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, so the next one is tried.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

LanguageType languageFromCode(std::string_view code) {
    return code.starts_with("zh") ? LanguageType::Chinese : LanguageType::English;
}

LanguageType getCurrentLanguage() {
    const std::string& chosen = languageOverride();
    return languageFromCode(chosen.empty() ? environmentLanguage() : std::string_view(chosen));
}

void setDeviceLanguage(std::string_view code) {
    languageOverride() = std::string(code);
}

}  // namespace stage
