// Lasting storage of the writable directory. Where the platform keeps that
// directory in memory and copies it elsewhere (a browser's IndexedDB), it
// installs a sync here; every save of a document file asks for it once the
// file is in place. Without one installed the files are already lasting.
#pragma once

#include <functional>

namespace stage {

// Carries the writable directory's changes to lasting storage; false when
// that failed or cannot be done (the platform logs why).
using StorageSync = std::function<bool()>;

// Installs the platform's sync (an empty one removes it).
void setStorageSync(StorageSync sync);

// Runs the installed sync; true when none is installed.
bool syncStorage();

}  // namespace stage
