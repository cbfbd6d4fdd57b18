// A one-line progress bar on standard error, redrawn only when it changes
// and shown only when standard error is a terminal.
#pragma once

#include <string>

class ProgressBar {
public:
    // `total` steps of `unit` ("matches"); `enabled` false draws nothing.
    ProgressBar(int total, std::string unit, bool enabled);
    // Redraws for `done` steps.
    void update(int done);
    // Clears the line.
    void finish();

    // True when standard error is a terminal.
    static bool terminalAttached();

private:
    int total;
    std::string unit;
    bool enabled;
    int drawnWidth = -1;
    int drawnDone = -1;
};
