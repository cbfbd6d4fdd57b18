// The game's calls into its host: sharing, the leaderboard and achievement
// screens, sign-in, and score and achievement reports. Each goes to the
// installed host (GameHost.h): the Java host on a phone, the desktop host on
// the desktop.
#pragma once

#include <functional>
#include <string>

#include "bridge/GameHost.h"
#include "bridge/ShareCallback.h"

// Shares the player's progress on "TencentWeibo" on a Chinese device, else on
// "Facebook". `callback` runs when the host reports the outcome, as long as the
// returned registration is kept and no later share replaced it.
[[nodiscard]] ShareRegistration shareWindow(std::function<void()> callback);
// The same on "SinaWeibo".
[[nodiscard]] ShareRegistration shareSina(std::function<void()> callback);
// Registers `callback`, then asks the host to share the progress message on `platform`.
[[nodiscard]] ShareRegistration shareContent(std::function<void()> callback,
                                             const std::string& platform);
// The progress message a share sends: level cleared, money, download address.
std::string shareMessage();

// The host's leaderboard screen.
void leadboard();
// The host's achievements screen.
void achievement();
// The host's sign-in: QQ on a Chinese phone, the host's own login elsewhere.
void userLogin();
// Submits a score (64-bit) to the leaderboard `id`.
void submitScore(const std::string& id, long long score);
// Reports the achievement `id` with `flag`.
void reportAchivement(const std::string& id, bool flag);
