/*
 * Keeps one replaceable host, falling back to the platform's, and points GameCenter at the same
 * choice.
 */
#include "bridge/GameHost.h"

#include "control/GameCenter.h"

namespace {

GameHost*& installedHost() {
    static GameHost* host = nullptr;
    return host;
}

}  // namespace

GameHost& gameHost() {
    GameHost* host = installedHost();
    return host ? *host : platformGameHost();
}

void installGameHost(GameHost* host) {
    installedHost() = host;
    GameCenter::setLeaderboardHost(&gameHost());
}
