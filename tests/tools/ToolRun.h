// Running a built tool of the project as a designer would, for the command tests.
#pragma once

#include <json/value.h>

#include <set>
#include <string>

struct ToolRun {
    int exitCode;     // -1 when it did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs `tool` (a path under the build directory) with `arguments`, words
// for the shell (so "< FILE" gives it standard input).
ToolRun runTool(const std::string& tool, const std::string& arguments);

// Parses a JSON text, failing the test when it does not parse.
Json::Value parseJson(const std::string& text);

// The names of an object's members.
std::set<std::string> memberNames(const Json::Value& object);
