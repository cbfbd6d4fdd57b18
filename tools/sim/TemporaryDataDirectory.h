// A private data directory for one simulation, made fresh and removed with
// everything in it when the object goes. The simulated player's custom.dat
// lives here, never in a real player's directory.
#pragma once

#include <string>

class TemporaryDataDirectory {
public:
    // A new directory "baccarat-sim-XXXXXX" under `parent`; empty parent picks
    // /dev/shm when it is writable (saves then stay in memory), else $TMPDIR,
    // else /tmp. path() is empty when it could not be made.
    explicit TemporaryDataDirectory(const std::string& parent = "");
    ~TemporaryDataDirectory();
    TemporaryDataDirectory(const TemporaryDataDirectory&) = delete;
    TemporaryDataDirectory& operator=(const TemporaryDataDirectory&) = delete;

    // The directory, ending in '/'; empty on failure.
    const std::string& path() const { return directory; }

private:
    std::string directory;
};
