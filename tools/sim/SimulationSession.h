// The world one simulation plays in: the bundle root that holds config.dat,
// a temporary data directory for custom.dat, the game clock fixed at one
// moment, the real controller started on them, and the random source seeded
// after the controller's own time seed, so a seed replays a whole run.
// The controller's saves go nowhere unless asked for (the cached tree holds
// the simulated player); the game's own choice comes back with the session.
// Within one process the store keeps the first config.dat it read, so every
// session of a process plays the same game data.
#pragma once

#include <memory>
#include <string>

#include "scratch/ScratchDirectory.h"
#include "storage/DocumentBackend.h"

class BaccaratControl;

class SimulationSession {
public:
    // `resources` is the bundle root; `tempParent` where the data directory
    // "baccarat-sim-XXXXXX" goes (empty: /dev/shm when it is writable, so
    // saves stay in memory, else the system's temporary directory); `saves`
    // where the controller's saves go while the session lasts.
    SimulationSession(const std::string& resources, long seed, const std::string& tempParent = "",
                      documentBackend::Saves saves = documentBackend::Saves::nowhere);
    ~SimulationSession();
    SimulationSession(const SimulationSession&) = delete;
    SimulationSession& operator=(const SimulationSession&) = delete;

    // False, with error() saying why, when the data directory could not be
    // made or config.dat is missing or holds no playable level.
    bool ready() const { return controller != nullptr; }
    const std::string& error() const { return failure; }

    // The controller; only while ready().
    BaccaratControl& control() { return *controller; }
    const std::string& dataDirectory() const { return data.path(); }

private:
    ScratchDirectory data;
    std::unique_ptr<BaccaratControl> controller;
    std::string failure;
    documentBackend::Saves savesBefore;
};
