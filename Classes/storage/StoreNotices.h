// What the document store has to tell the player besides its log: a record
// it would not read, and saves that no longer reach the disk. Each kind is
// posted once a run, so the player hears of it once; whoever shows it takes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace storeNotices {

enum class Kind {
    recordLeftUnread,  // not a regular file, or too large: left as it is, never overwritten
    savesFailing,      // a save could not be written (read-only or full folder, ...)
};

struct Notice {
    Kind kind;
    std::string path;  // the record, or the folder it could not be saved in
};

// Keeps `notice` for the player unless its kind was posted before in this
// run, then tells the listener, if any.
void post(Kind kind, const std::string& path);

// The notices posted and not taken yet, oldest first.
std::vector<Notice> take();

// Called after each notice kept; null: none.
void setListener(std::function<void()> listener);

// Forgets what was posted, as a new run would.
void clear();

}  // namespace storeNotices
