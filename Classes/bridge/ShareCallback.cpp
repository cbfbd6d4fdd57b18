#include "bridge/ShareCallback.h"

#include <utility>

namespace {

struct ShareSlot {
    std::function<void()> callback;
    uint64_t serial = 0;      // registration that owns the call-back; 0 none
    uint64_t lastSerial = 0;  // registrations handed out
};

// Never destroyed: registrations held by static objects may go away at exit
// after this file's statics would have.
ShareSlot& shareSlot() {
    static ShareSlot* slot = new ShareSlot;
    return *slot;
}

}  // namespace

ShareRegistration ShareRegistration::registerCallback(std::function<void()> callback) {
    ShareSlot& slot = shareSlot();
    slot.callback = std::move(callback);
    slot.serial = ++slot.lastSerial;
    return ShareRegistration(slot.serial);
}

bool ShareRegistration::callRegistered() {
    // A copy, so a call-back that registers again or goes away stays valid while it runs.
    const std::function<void()> callback = shareSlot().callback;
    if (!callback) return false;
    callback();
    return true;
}

bool ShareRegistration::isCurrent() const {
    return serial != 0 && shareSlot().serial == serial;
}

ShareRegistration::ShareRegistration(ShareRegistration&& other) noexcept
    : serial(std::exchange(other.serial, 0)) {}

ShareRegistration& ShareRegistration::operator=(ShareRegistration&& other) noexcept {
    if (this != &other) {
        release();
        serial = std::exchange(other.serial, 0);
    }
    return *this;
}

ShareRegistration::~ShareRegistration() {
    release();
}

void ShareRegistration::release() {
    if (!isCurrent()) return;
    ShareSlot& slot = shareSlot();
    slot.callback = nullptr;
    slot.serial = 0;
}
