// What the host's call-backs do, in plain C++: translation, the outcome of a
// share (with the daily share reward), the host's sign-in, the package name
// and the request to quit. The JNI entries convert the strings and call
// these; the desktop host calls them directly.
#pragma once

#include <functional>
#include <string>

// `text` translated for the device language.
std::string hostTranslate(const std::string& text);

// The outcome of a share: on the first successful share of the day pays the
// daily share reward of 0 to 9900 chips in steps of 100. Calls the registered
// share call-back in every case and returns the message for the player,
// followed by the host's `note` (where the desktop put the picture, or why it
// could not) on a line of its own. A failure with a note speaks of no network.
std::string shareCallback(bool success, const std::string& note = {});

// The message of the last share outcome, for the screen that offered the
// share to show from its call-back; empty before the first.
const std::string& lastShareMessage();

// The player signed in with the host's account: seat 0 switches to that
// record, then the player listener hears of it.
void loadUser(const std::string& id, const std::string& name);

// What runs after every loadUser, so a screen showing whether the player is
// signed in can follow. One listener, named by its `owner`: a later one
// replaces it, and clearing with another owner leaves it in place.
void setPlayerListener(const void* owner, std::function<void()> listener);
void clearPlayerListener(const void* owner);

// Logs the host's package name.
void setPackageName(const std::string& name);

// Asks the stage to end the main loop.
void exitApp();
