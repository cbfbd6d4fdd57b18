// What the web page tells the game and does for it, through the page's
// JavaScript: the query's settings, the records' folder in IndexedDB, the
// clipboard, and the page's test hook.
#pragma once

#include <functional>
#include <string>

namespace web {

// The page's language: its ?lang= when given, else the browser's language
// (navigator.language), e.g. "zh-CN" or "en-US".
std::string pageLanguage();

// The frame the page chose, in the page's points: the one ?size=WxH asks for,
// else the game's shape as large as the window shows it; false when the page
// chose none. The canvas holds it times the device's pixel ratio.
bool pageFrameSize(int& width, int& height);

// The page was opened with ?test: the game keeps its audio record for the
// page's test hook (window.baccaratTest).
bool pageTestMode();

// Shows the game's own message on the page's screen in place of the game
// (no WebGL, the game ended), with a button that loads the page again.
void showStatus(const std::string& text);

// Tells the page the game's first frame is drawn: the loading screen goes and
// the test hook notes the time.
void noteFirstFrame();

// Asks for the page's Web Lock on the records, which one tab at a time
// holds while it lives: two tabs would each save their own progress over the
// other's. `done(true)` runs once the lock is held (at once when the browser
// has no Web Locks); `done(false)` first when another tab holds it, and
// `done(true)` later if that tab closes.
void lockRecords(std::function<void(bool held)> done);

// Mounts IndexedDB at `directory` and reads what an earlier visit stored
// there; `ready(persistent)` runs when that is done, false when the browser
// gave no IndexedDB (the records then last for this visit only).
void mountRecords(const std::string& directory, std::function<void(bool persistent)> ready);

// Starts copying the records' folder to IndexedDB (one more copy follows
// when one is under way). False when the records cannot be lasting: no
// IndexedDB, or the last copy that ended failed.
bool syncRecords();

// Puts `text` on the clipboard; `done(copied)` runs when the browser answered.
void copyToClipboard(const std::string& text, std::function<void(bool copied)> done);

}  // namespace web
