// The application: the game derives from it and answers the three moments
// of its life (launched, sent to the background, back in the foreground).
// The driver (Driver.h) calls them. One application exists at a time.
#pragma once

#include "stage/base/DeviceLanguage.h"

namespace stage {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application now alive, or null.
    static Application* shared();

    // Sets up the director and runs the first scene; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // Sent to the background: stop drawing, pause sound.
    virtual void applicationDidEnterBackground() = 0;
    // Back in the foreground: restart drawing, resume sound.
    virtual void applicationWillEnterForeground() = 0;

    // The device language as the platform reports it.
    LanguageType getCurrentLanguage() const { return stage::getCurrentLanguage(); }
    // The director's animation interval.
    void setAnimationInterval(double seconds);
};

}  // namespace stage
