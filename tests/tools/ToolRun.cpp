/*
 * Runs a built program through the shell, taking its output from a pipe and its errors from a
 * scratch file, and unpacks printed JSON for comparison.
 */
#include "ToolRun.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>

#include "scratch/ScratchDirectory.h"
#include "stage/base/FileUtils.h"

ToolRun runTool(const std::string& tool, const std::string& arguments) {
    const ScratchDirectory scratch("baccarat-tool-run");
    const std::string errFile = scratch.path() + "err.txt";
    const std::string command =
        std::string(BACCARAT_BINARY_DIR) + "/" + tool + " " + arguments + " 2>" + errFile;
    ToolRun run{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char chunk[4096];
    size_t n = 0;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) run.out.append(chunk, n);
    // Waits for the shell to end, so the error file is complete before it is read below.
    const int status = pclose(pipe);
    // A program the shell cannot find gives 127 here, not -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = stage::FileUtils::readWholeFile(errFile).value_or("");
    return run;
}

Json::Value parseJson(const std::string& text) {
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // EXPECT rather than ASSERT, which cannot be used in a function returning a value; the caller
    // goes on with `root` even after a failure.
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
    return root;
}

std::set<std::string> memberNames(const Json::Value& object) {
    auto names = object.getMemberNames();
    return {names.begin(), names.end()};
}
