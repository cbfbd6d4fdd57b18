// The engine's log: one line per call, printf-style, to standard error. Tests
// and tools may route the lines elsewhere with a sink of their own.
#pragma once

#include <functional>
#include <string_view>

namespace stage {

// Writes one formatted line (a line feed is added). Never fails; a line longer
// than the internal buffer is cut.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives every logged line without its line feed.
using LogSink = std::function<void(std::string_view line)>;

// Routes the log to `sink`; an empty sink restores standard error.
void setLogSink(LogSink sink);

}  // namespace stage
