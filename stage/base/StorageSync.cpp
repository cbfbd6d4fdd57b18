/*
 * Keeps one replaceable callback in a function-local static; with none set, syncing counts as
 * success, so callers need no check.
 */
#include "stage/base/StorageSync.h"

#include <utility>

namespace stage {

namespace {

StorageSync& installedSync() {
    static StorageSync sync;
    return sync;
}

}  // namespace

void setStorageSync(StorageSync sync) {
    installedSync() = std::move(sync);
}

bool syncStorage() {
    const StorageSync& sync = installedSync();
    return !sync || sync();
}

}  // namespace stage
