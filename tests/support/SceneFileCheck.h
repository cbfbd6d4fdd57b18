// The check every scene file of the game passes: it loads with the game's
// classes, its root is a custom class, the members and selectors its class
// needs are bound, and nothing it or its sub-files name is left unbound.
#pragma once

#include <set>
#include <string>

#include "frame/CCBCustomClass.h"
#include "stage/base/Ref.h"

namespace gametest {

// One screen of each device class: iPhone-5-like, Android-like, neither.
struct ScreenSize {
    int width, height;
};
inline constexpr ScreenSize kDeviceScreens[] = {{1136, 640}, {800, 480}, {480, 320}};

// Loads the scene file `name` as the game does (a stage must be open) and
// checks it with gtest expectations: the root is a custom class, every name
// in `needed` is bound, and no member, selector or call-back of the file or
// its sub-files is left unbound, except labels whose names the label rules
// act on ("_localize"). Returns the root, or null when the file did not load.
stage::RefPtr<CCBCustomClass> expectSceneFileBinds(const std::string& name,
                                                   const std::set<std::string>& needed);

}  // namespace gametest
