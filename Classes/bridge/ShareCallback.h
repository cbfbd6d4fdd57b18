// The one process-wide share call-back: made by the last share request, called
// when the host reports the share's outcome. The registering object keeps the
// returned registration as a member; when the object goes away the
// registration goes with it, so the host's report never reaches a destroyed
// object. A later share request replaces an earlier registration.
#pragma once

#include <cstdint>
#include <functional>

class ShareRegistration {
public:
    ShareRegistration() = default;
    ShareRegistration(ShareRegistration&& other) noexcept;
    ShareRegistration& operator=(ShareRegistration&& other) noexcept;
    ShareRegistration(const ShareRegistration&) = delete;
    ShareRegistration& operator=(const ShareRegistration&) = delete;
    // Clears the call-back if it is still this registration's.
    ~ShareRegistration();

    // Makes `callback` the share call-back, replacing any other registration.
    [[nodiscard]] static ShareRegistration registerCallback(std::function<void()> callback);

    // Calls the registered call-back, if any; true when one was called.
    static bool callRegistered();

    // This registration's call-back is still the current one.
    bool isCurrent() const;

private:
    explicit ShareRegistration(uint64_t serial) : serial(serial) {}
    void release();

    uint64_t serial = 0;  // 0: empty
};

// The call-back of a member operation without arguments of `target`.
template <typename Target>
std::function<void()> shareCallbackOf(Target* target, void (Target::*callback)()) {
    return [target, callback] { (target->*callback)(); };
}
