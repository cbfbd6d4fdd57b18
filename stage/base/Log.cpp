/*
 * Formats each message into a fixed stack buffer, copies it to every live capture, then hands it
 * to the installed sink or, without one, to standard error. Captures enrol themselves on
 * construction and leave on destruction. The sink and the capture list are function-local statics,
 * so logging during static initialisation finds them built.
 */
#include "stage/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace stage {

namespace {

// Long enough for any diagnostic line; longer lines are cut, never overrun.
constexpr int kLineCapacity = 4096;

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> active;
    return active;
}

}  // namespace

LogCapture::LogCapture() {
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::erase(captures(), this);
}

void log(const char* format, ...) {
    char line[kLineCapacity];
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    // A negative count means formatting failed, so the buffer must not be read.
    if (written < 0) return;
    for (LogCapture* capture : captures()) capture->lines.emplace_back(line);
    const LogSink& sink = currentSink();
    if (sink) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line);
}

void setLogSink(LogSink sink) {
    currentSink() = std::move(sink);
}

}  // namespace stage
