// The device the game runs on: its class (iPhone-5-like wide, Android-like,
// or the 3:2 rest) from the view's frame size, the design resolution and
// resource directories chosen from it, and the order in which the device
// variants of a scene file are tried. The pure forms take the frame size so
// that tests can ask about any screen.
#pragma once

#include <string>
#include <vector>

// Width / height of the view's frame (pixels, landscape) at least 1.71875.
bool isLikeiPhone5();
// Not iPhone-5-like, and width / height at least 1.6458334 (nearest float to 79/48).
bool isLikeAndroid();
// Installs the design size (show-all), the resolution directories and the
// content scale factor chosen from the view's frame size, and the least tap
// size (kLeastTapPixels device pixels in design points).
void setPlayformResolution();

// What a finger taps is never smaller than this, in device pixels, each way.
inline constexpr float kLeastTapPixels = 40;

namespace deviceprofile {

inline constexpr float kIPhone5Ratio = 1.71875f;
inline constexpr float kAndroidRatio = 1.6458334f;

bool isLikeiPhone5(float frameWidth, float frameHeight);
bool isLikeAndroid(float frameWidth, float frameHeight);

// What setPlayformResolution installs for a frame.
struct ResolutionChoice {
    float designWidth = 480;
    float designHeight = 320;
    std::vector<std::string> directories;  // searched in order before the bundle root
    float contentScaleFactor = 1;          // picture pixels per design point
};
ResolutionChoice chooseResolution(float frameWidth, float frameHeight);

// The scene-file suffixes of the device, most specific first: "iPhone5" or
// "android" when they apply, then "iPhone".
std::vector<std::string> deviceSuffixes(float frameWidth, float frameHeight);

// Bundle paths tried for the scene `name` ("desktop" or "desktop.ccbi"), in
// order: every suffix, then subsets counting down with the first suffix most
// significant, down to the plain name.
std::vector<std::string> interfaceCandidates(const std::string& name, float frameWidth,
                                             float frameHeight);

// getInterfaceFile for a given frame: the first candidate in the bundle, else
// the base name with ".ccbi" and no directory, left to the resource search.
std::string interfaceFileFor(const std::string& name, float frameWidth, float frameHeight);

}  // namespace deviceprofile
