// One copy of the game at a time on a data folder: two would each save their
// own progress over the other's. The lock is advisory (flock on the folder
// itself, so no file is added to it), held while the lock object lives and
// let go by the system when the process ends, however it ends.
#pragma once

#include <string>

namespace desktop {

class DataFolderLock {
public:
    enum class State {
        held,           // this process holds the lock
        heldElsewhere,  // another process holds it: the game is open already
        unavailable,    // the folder cannot be made, opened or locked (logged); play goes on
    };

    // Takes the lock on `directory` (the writable path; made when missing).
    explicit DataFolderLock(const std::string& directory);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return taken; }

private:
    int descriptor = -1;
    State taken = State::unavailable;
};

// Tells the player, in the device language, that the game is open already:
// on standard error, and in a message box as well when `windowed`.
void tellAlreadyOpen(bool windowed);

}  // namespace desktop
