/*
 * One function-local static holds the choice for the whole process, starting at toFiles.
 */
#include "storage/DocumentBackend.h"

namespace documentBackend {

namespace {

Saves& choice() {
    static Saves saves = Saves::toFiles;
    return saves;
}

}  // namespace

void use(Saves saves) {
    choice() = saves;
}

Saves current() {
    return choice();
}

}  // namespace documentBackend
