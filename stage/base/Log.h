// The engine's log: one line per call, printf-style, to standard error. Tests
// and tools may route the lines elsewhere with a sink of their own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

// Writes one formatted line (a line feed is added). Never fails; a line longer
// than the internal buffer is cut.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives every logged line without its line feed.
using LogSink = std::function<void(std::string_view line)>;

// Routes the log to `sink`; an empty sink restores standard error.
void setLogSink(LogSink sink);

// Keeps a copy of every line logged while it lives (each of several nested
// captures does), so a caller can say what went wrong in an operation that
// only logs; the lines still go to the sink or to standard error as before.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& getLines() const { return lines; }

private:
    friend void log(const char* format, ...);
    std::vector<std::string> lines;
};

}  // namespace stage
