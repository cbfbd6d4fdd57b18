/*
 * Holds notices in one state for the whole run: posting queues a notice and calls the listener,
 * and taking empties the queue but not the set of kinds already posted.
 */
#include "storage/StoreNotices.h"

#include <set>
#include <utility>

namespace storeNotices {

namespace {

struct State {
    std::set<Kind> posted;
    std::vector<Notice> pending;
    std::function<void()> listener;
};

State& state() {
    static State notices;
    return notices;
}

}  // namespace

void post(Kind kind, const std::string& path) {
    State& notices = state();
    if (!notices.posted.insert(kind).second) return;
    notices.pending.push_back({kind, path});
    // Called last, so a listener that takes the notices at once finds this one.
    if (notices.listener) notices.listener();
}

std::vector<Notice> take() {
    std::vector<Notice> taken;
    taken.swap(state().pending);
    return taken;
}

void setListener(std::function<void()> listener) {
    state().listener = std::move(listener);
}

void clear() {
    state().posted.clear();
    state().pending.clear();
}

}  // namespace storeNotices
