// Where the document store puts its saves. The game always saves to files; a
// tool that plays matches only for their statistics may choose a store that
// writes nowhere, so its rounds cost no serialising, ciphering or disk.
#pragma once

namespace documentBackend {

enum class Saves : int {
    toFiles = 0,  // every save replaces its file durably (the game)
    nowhere,      // every save succeeds at once and leaves no trace; the cached tree holds the data
};

// Chooses where later saves go; the process starts with toFiles.
void use(Saves saves);

// The current choice.
Saves current();

}  // namespace documentBackend
