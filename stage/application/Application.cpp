/*
 * Remembers the application constructed last. Its destructor clears that pointer, while destroying
 * an older one leaves it alone. The animation interval is passed straight on to the director.
 */
#include "stage/application/Application.h"

#include "stage/application/Director.h"

namespace stage {

namespace {

Application*& current() {
    static Application* application = nullptr;
    return application;
}

}  // namespace

Application::Application() {
    current() = this;
}

Application::~Application() {
    if (current() == this) current() = nullptr;
}

Application* Application::shared() {
    return current();
}

void Application::setAnimationInterval(double seconds) {
    Director::shared().setAnimationInterval(seconds);
}

}  // namespace stage
