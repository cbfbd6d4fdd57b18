// Translation of the game's Chinese texts. On a Chinese device texts are shown
// as they are; on any other device they are looked up in the "english"
// section of language.txt (plain JSON in the bundle). formatStr fills
// printf-style formats; a translation whose conversion specifiers differ from
// its key's is not used, so it can never read arguments that were not passed.
#pragma once

#include <json/value.h>

#include <string>

// True when the device language is Chinese; asked afresh on every call.
bool isChinese();

// A language-bound picture or voice named as the Chinese one (PictureNames.h)
// as this device shows or plays it: as it is on a Chinese device, else its English twin.
std::string nameForDevice(const std::string& name);

// The translation table: loaded from section `section` of language.txt the
// first time it is found, then that table whatever `section` is. Never null;
// null value while no table could be loaded.
Json::Value* getLangRoot(const std::string& section);

// `text` on a Chinese device; otherwise its English entry, or `text` when the
// entry is missing, empty, not a string, or has other conversion specifiers.
std::string TRANS(const std::string& text);

// printf-style formatting into a 2000-byte buffer. A longer result is cut at
// the last whole UTF-8 character that fits (1999 bytes at most).
std::string formatStr(const char* format, ...) __attribute__((format(printf, 1, 2)));
