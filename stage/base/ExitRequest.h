// The request to end the main loop, made by the host (exitApp) before or after
// the director exists. The director installs its end-of-loop as the handler;
// a request made while no handler is installed is kept until one is.
#pragma once

#include <functional>

namespace stage {

using ExitHandler = std::function<void()>;

// Installs the handler that ends the main loop (an empty one removes it). A
// request kept from before is handed to the new handler at once.
void setExitHandler(ExitHandler handler);

// Asks for the end of the main loop: calls the handler, or keeps the request.
void requestExit();

// A request is waiting for a handler.
bool isExitPending();

}  // namespace stage
