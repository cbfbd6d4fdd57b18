// The platform's own host of a desktop build without Java: a desktop host
// with no clipboard and no picture writer, answering before the program
// installs its own and after it takes it away.
#include "DesktopHost.h"

GameHost& platformGameHost() {
    static desktop::DesktopHost host({});
    return host;
}
