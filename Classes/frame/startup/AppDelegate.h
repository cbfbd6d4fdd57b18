// The game's application: start-up (director, device profile, the scene
// loaders, the click sound, scene sounds at the effect volume, the back key,
// the main menu as the first scene), and drawing and sound stopped in the background and
// restarted in the foreground.
#pragma once

#include "stage/Application.h"

class AppDelegate : public stage::Application {
public:
    // Seconds per frame.
    static constexpr double kAnimationInterval = 1.0 / 60;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
