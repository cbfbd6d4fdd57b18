// The game's application: start-up (director, device profile, the scene
// loaders, the click sound, scene sounds at the effect volume, the back key,
// the main menu as the first scene), and drawing and sound stopped in the background and
// restarted in the foreground.
#pragma once

#include <string>

#include "stage/application/Application.h"

class AppDelegate : public stage::Application {
public:
    // Seconds per frame.
    static constexpr double kAnimationInterval = 1.0 / 60;

    // False, with the fault logged and kept, when the bundle lacks what the
    // first screens need.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Why the launch failed ("missing config.dat", ...); empty when it did not.
    const std::string& getLaunchFault() const { return fault; }

private:
    std::string fault;
};
