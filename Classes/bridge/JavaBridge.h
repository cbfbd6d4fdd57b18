// The game's calls into the Java host: sharing, the leaderboard and
// achievement screens, sign-in, and score and achievement reports. Each call
// is skipped (and logged) when the host lacks the class or method.
#pragma once

#include <functional>
#include <string>

#include "bridge/ShareCallback.h"

// Host classes, as the look-ups name them.
constexpr const char* jniInterfaceClass = "com/Vexmoor/baccarat/jniInterface";
constexpr const char* jniOpenKitClass = "com/Vexmoor/baccarat/jniOpenKit";

// Shares the player's progress on "TencentWeibo" on a Chinese device, else on
// "Facebook". `callback` runs when the host reports the outcome, as long as the
// returned registration is kept and no later share replaced it.
[[nodiscard]] ShareRegistration shareWindow(std::function<void()> callback);
// The same on "SinaWeibo".
[[nodiscard]] ShareRegistration shareSina(std::function<void()> callback);
// Registers `callback`, then asks the host to share the progress message on `platform`.
[[nodiscard]] ShareRegistration shareContent(std::function<void()> callback,
                                             const std::string& platform);

// The host's leaderboard screen.
void leadboard();
// The host's achievements screen.
void achievement();
// The host's sign-in: QQ on a Chinese device, the host's own login elsewhere.
void userLogin();
// Submits a score (64-bit) to the leaderboard `id`.
void submitScore(const std::string& id, long long score);
// Reports the achievement `id` with `flag`.
void reportAchivement(const std::string& id, bool flag);

// Hands GameCenter's reports to the host from now on.
void installJavaLeaderboard();
