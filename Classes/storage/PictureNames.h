// The naming rule of the game's language-bound pictures and voices: the
// Chinese one is named with "_zh", its English twin with "_en" in its place.
// Deciding which to show is the caller's (isChinese in Localisation.h).
#pragma once

#include <string>

// `name` with its first "_zh" replaced by "_en"; unchanged without "_zh".
std::string englishVariantName(const std::string& name);
