#include "bridge/GameHost.h"

#include "bridge/JavaHost.h"
#include "control/GameCenter.h"

namespace {

GameHost*& installedHost() {
    static GameHost* host = nullptr;
    return host;
}

}  // namespace

GameHost& gameHost() {
    GameHost* host = installedHost();
    return host ? *host : JavaHost::shared();
}

void installGameHost(GameHost* host) {
    installedHost() = host;
    GameCenter::setLeaderboardHost(&gameHost());
}
