/*
 * Joins the C++ game to the page's JavaScript in both directions. Functions of namespace web call
 * EM_JS snippets, and work that ends later comes back through the exported C functions, which the
 * snippets reach as Module._web... names. Between the two, function-local statics hold the waiting
 * call-backs and the state of the records. mountRecords has to report lasting storage before
 * syncRecords will copy anything.
 */
#include "WebPage.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "stage/base/Log.h"

namespace {

// persistent stays false until the mount has succeeded, so a save made earlier starts no copy.
struct RecordsState {
    std::function<void(bool)> ready;
    bool persistent = false;
    bool lastSyncFailed = false;
};

RecordsState& records() {
    static RecordsState state;
    return state;
}

// Kept after it runs, unlike the other call-backs, because a waiting tab is answered twice: first
// false, then true once the lock is free.
std::function<void(bool)>& recordsLocked() {
    static std::function<void(bool)> done;
    return done;
}

std::function<void(bool)>& clipboardDone() {
    static std::function<void(bool)> done;
    return done;
}

}  // namespace

// The page calls these back when its asynchronous work ends.
extern "C" {

EMSCRIPTEN_KEEPALIVE void webRecordsMounted(int persistent) {
    RecordsState& state = records();
    state.persistent = persistent != 0;
    if (!state.persistent) stage::log("web: no IndexedDB; the records last for this visit only");
    // The slot is emptied before the call, so the call-back runs once and may itself store a new
    // one.
    if (auto ready = std::exchange(state.ready, nullptr)) ready(state.persistent);
}

EMSCRIPTEN_KEEPALIVE void webRecordsLocked(int held) {
    if (recordsLocked()) recordsLocked()(held != 0);
}

EMSCRIPTEN_KEEPALIVE void webRecordsSynced(int synced) {
    // Each finished copy overwrites the flag, so a later success clears an earlier failure.
    records().lastSyncFailed = synced == 0;
    if (!synced) stage::log("web: the records could not be copied to IndexedDB");
}

EMSCRIPTEN_KEEPALIVE void webClipboardAnswered(int copied) {
    if (auto done = std::exchange(clipboardDone(), nullptr)) done(copied != 0);
}

}  // extern "C"

// clang-format off
// The query's value of `name` ("" when it has the name without a value),
// or null when the query lacks it.
EM_JS(char*, webQueryValue, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    return value === null ? 0 : stringToNewUTF8(value);
});

EM_JS(int, webFrameWidth, (), { return Module.gameFrame ? Module.gameFrame.width : 0; });
EM_JS(int, webFrameHeight, (), { return Module.gameFrame ? Module.gameFrame.height : 0; });

EM_JS(char*, webBrowserLanguage, (), {
    return stringToNewUTF8(navigator.language || "");
});

// The lock is held until the page goes: its call-back's promise never ends.
EM_JS(void, webLockRecords, (), {
    if (!navigator.locks) {
        // Without Web Locks nothing can be checked, so the lock counts as held and the game may
        // start.
        Module._webRecordsLocked(1);
        return;
    }
    const hold = () => {
        Module._webRecordsLocked(1);
        return new Promise(() => {});
    };
    navigator.locks.request("baccarat-records", { ifAvailable: true }, (lock) => {
        if (lock) return hold();
        Module._webRecordsLocked(0);
        navigator.locks.request("baccarat-records", hold);  // waits for the other tab to go
    });
});

// The folder lives in memory; syncfs(true) fills it from IndexedDB, and only after that is the
// mount reported. A failure at either step is reported as 0, so the game still starts.
EM_JS(void, webMountRecords, (const char* directory), {
    const path = UTF8ToString(directory);
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        console.warn("records: " + error);
        Module._webRecordsMounted(0);
        return;
    }
    FS.syncfs(true, (error) => {
        if (error) console.warn("records: IndexedDB cannot be read: " + error);
        Module._webRecordsMounted(error ? 0 : 1);
    });
});

// One copy at a time; saves made during a copy are carried by one more.
EM_JS(void, webSyncRecords, (), {
    const sync = Module.recordsSync || (Module.recordsSync = { running: false, again: false });
    if (sync.running) {
        // Any number of saves during a copy set the same flag: three of them lead to one further
        // copy, not three.
        sync.again = true;
        return;
    }
    sync.running = true;
    const run = () => FS.syncfs(false, (error) => {
        if (error) console.warn("records: IndexedDB cannot be written: " + error);
        Module._webRecordsSynced(error ? 0 : 1);
        if (sync.again) {
            // Cleared before the next run, so that a save made during that run asks for another.
            sync.again = false;
            run();
        } else {
            sync.running = false;
        }
    });
    run();
});

EM_JS(void, webCopyToClipboard, (const char* text), {
    const answer = (copied) => Module._webClipboardAnswered(copied ? 1 : 0);
    if (!navigator.clipboard) {
        // The Clipboard API can be absent, for example on a page not served securely; the caller
        // still gets its answer.
        answer(false);
        return;
    }
    navigator.clipboard.writeText(UTF8ToString(text)).then(() => answer(true), () => answer(false));
});
EM_JS(void, webShowStatus, (const char* text), {
    if (Module.showMessage) Module.showMessage(UTF8ToString(text));
});

EM_JS(void, webNoteFirstFrame, (), {
    if (Module.firstFrame) Module.firstFrame();
});
// clang-format on

namespace web {

namespace {

// Takes a string the page made with stringToNewUTF8.
std::optional<std::string> adopt(char* text) {
    // Null means the name is not in the query, which callers tell apart from a name with an empty
    // value.
    if (text == nullptr) return std::nullopt;
    std::string copy = text;
    // stringToNewUTF8 allocates with malloc, so the string is copied and then released with free.
    std::free(text);
    return copy;
}

std::optional<std::string> queryValue(const char* name) {
    return adopt(webQueryValue(name));
}

}  // namespace

std::string pageLanguage() {
    const std::optional<std::string> chosen = queryValue("lang");
    // An empty ?lang= counts as not given and falls through to the browser's language.
    if (chosen && !chosen->empty()) return *chosen;
    return adopt(webBrowserLanguage()).value_or("");
}

bool pageFrameSize(int& width, int& height) {
    const int w = webFrameWidth();
    const int h = webFrameHeight();
    // A missing gameFrame reads as 0x0 and is refused here too. On refusal width and height stay
    // untouched, so the caller's defaults hold.
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

bool pageTestMode() {
    return queryValue("test").has_value();
}

void showStatus(const std::string& text) {
    webShowStatus(text.c_str());
}

void noteFirstFrame() {
    webNoteFirstFrame();
}

void lockRecords(std::function<void(bool)> done) {
    // Stored before the page is asked, because without Web Locks the answer comes inside the call.
    recordsLocked() = std::move(done);
    webLockRecords();
}

void mountRecords(const std::string& directory, std::function<void(bool)> ready) {
    // Likewise stored first: a mount that throws answers before webMountRecords returns.
    records().ready = std::move(ready);
    webMountRecords(directory.c_str());
}

bool syncRecords() {
    const RecordsState& state = records();
    if (!state.persistent) return false;
    webSyncRecords();
    // The copy just started has not ended yet, so this tells how the previous one went.
    return !state.lastSyncFailed;
}

void copyToClipboard(const std::string& text, std::function<void(bool)> done) {
    clipboardDone() = std::move(done);
    webCopyToClipboard(text.c_str());
}

}  // namespace web
