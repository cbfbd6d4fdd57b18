/*
 * Keeps the passphrase in one function-local string, which setPassphrase overwrites and passphrase
 * hands out by reference, and turns a stored star base of 0 into 4.
 */
#include "storage/GameData.h"

#ifndef BACCARAT_DATA_PASSPHRASE
#error "BACCARAT_DATA_PASSPHRASE is a build setting of the storage library"
#endif

namespace gamedata {

namespace {

std::string& currentPassphrase() {
    static std::string value = BACCARAT_DATA_PASSPHRASE;
    return value;
}

}  // namespace

const std::string& passphrase() {
    return currentPassphrase();
}

void setPassphrase(const std::string& value) {
    currentPassphrase() = value;
}

int effectiveStar3Base(int stored) {
    return stored == 0 ? System::kDefaultStar3Base : stored;
}

}  // namespace gamedata
