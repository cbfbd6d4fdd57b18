// The device language as the platform reports it. On the desktop a language
// set by the program (its command-line flag) wins; otherwise the first set of
// LC_ALL, LC_MESSAGES and LANG decides, and a value beginning with "zh" is
// Chinese. Asked afresh on every call.
#pragma once

#include <string>
#include <string_view>

namespace stage {

// Language codes as the game compares them: Chinese is 1.
enum class LanguageType : int { English = 0, Chinese = 1 };

// The language of the device now.
LanguageType getCurrentLanguage();

// Sets the language from a locale-like code ("zh", "zh_CN.UTF-8", "en", ...);
// an empty code goes back to the environment.
void setDeviceLanguage(std::string_view code);

// The language a locale-like code names: "zh..." is Chinese, anything else English.
LanguageType languageFromCode(std::string_view code);

}  // namespace stage
