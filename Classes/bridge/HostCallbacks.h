// What the Java host's native methods do, in plain C++: translation, the
// outcome of a share (with the daily sign-in reward), the host's sign-in, the
// package name and the request to quit. The JNI entries convert the strings
// and call these.
#pragma once

#include <string>

// `text` translated for the device language.
std::string hostTranslate(const std::string& text);

// The outcome of a share: on the first successful share of the day pays a
// sign-in reward of 0 to 9900 chips in steps of 100. Calls the registered share
// call-back in every case and returns the message for the player.
std::string shareCallback(bool success);

// The player signed in with the host's account: seat 0 switches to that record.
void loadUser(const std::string& id, const std::string& name);

// Logs the host's package name.
void setPackageName(const std::string& name);

// Asks the stage to end the main loop.
void exitApp();
