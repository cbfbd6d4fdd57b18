/*
 * Makes and opens the folder, then asks for a non-blocking flock on it. The state starts as
 * unavailable and changes only when flock succeeds or reports another holder. The descriptor stays
 * open only while the lock is held, so closing it in the destructor is what lets the lock go.
 */
#include "DataFolderLock.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "storage/Localisation.h"

namespace desktop {

DataFolderLock::DataFolderLock(const std::string& directory) {
    if (!stage::FileUtils::makeDirectories(directory)) {
        stage::log("Cannot make the data folder %s to lock it", directory.c_str());
        return;
    }
    // Close-on-exec keeps a program launched from here from inheriting the descriptor, which would
    // hold the lock after this object is gone.
    descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        stage::log("Cannot open the data folder %s to lock it: %s", directory.c_str(),
                   std::strerror(errno));
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        taken = State::held;
        return;
    }
    // Copied at once, as later calls may overwrite errno.
    const int error = errno;
    if (error == EWOULDBLOCK) {
        taken = State::heldElsewhere;
    } else {
        stage::log("Cannot lock the data folder %s: %s", directory.c_str(), std::strerror(error));
    }
    ::close(descriptor);
    descriptor = -1;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

void tellAlreadyOpen(bool windowed) {
    const std::string message = TRANS("游戏已经打开了，请回到已打开的游戏窗口。");
    std::fprintf(stderr, "baccarat: %s\n", message.c_str());
    if (windowed) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, TRANS("皇家百家乐").c_str(),
                                 message.c_str(), nullptr);
    }
}

}  // namespace desktop
