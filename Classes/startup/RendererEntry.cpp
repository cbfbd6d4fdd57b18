/*
 * The first call makes and runs the delegate, and two function-local statics keep it and the
 * launch result, which later calls repeat without running anything.
 */
#include "startup/RendererEntry.h"

#include "stage/application/Director.h"

namespace {

AppDelegate*& delegateSlot() {
    static AppDelegate* delegate = nullptr;
    return delegate;
}

bool& launchFailed() {
    static bool failed = false;
    return failed;
}

}  // namespace

AppDelegate* baccaratRendererInit(int width, int height, const ApplicationRunner& run) {
    if (delegateSlot()) return launchFailed() ? nullptr : delegateSlot();
    stage::Director::shared().getView().setFrameSize(static_cast<float>(width),
                                                     static_cast<float>(height));
    // Stored before the run, so code called during the launch already finds it through
    // runningAppDelegate.
    delegateSlot() = new AppDelegate();
    launchFailed() = !run(*delegateSlot());
    return launchFailed() ? nullptr : delegateSlot();
}

AppDelegate* runningAppDelegate() {
    return delegateSlot();
}
