/*
 * Keeps one handler together with the owner that installed it, in a record shared by all callers;
 * the owner serves only as an identity to compare.
 */
#include "stage/input/SecondaryClick.h"

#include <utility>

namespace stage {

namespace {

struct Installed {
    const void* owner = nullptr;
    std::function<void()> handler;
};

Installed& installed() {
    static Installed current;
    return current;
}

}  // namespace

void SecondaryClick::install(const void* owner, std::function<void()> handler) {
    installed() = {owner, std::move(handler)};
}

void SecondaryClick::remove(const void* owner) {
    // A screen that leaves after its successor has installed a handler leaves that one in place.
    if (installed().owner == owner) installed() = {};
}

bool SecondaryClick::click() {
    if (!installed().handler) return false;
    // A copy: the handler may remove itself while it runs.
    const std::function<void()> handler = installed().handler;
    handler();
    return true;
}

}  // namespace stage
