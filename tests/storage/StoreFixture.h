// A bundle root and a writable directory of their own for each test, file
// names never used before in the process (so the store's one-entry caches
// always load afresh), and the log lines of the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scratch/ScratchDirectory.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "storage/DocumentFormat.h"

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = ScratchDirectory("store-test");
        root = scratch.directory();
        std::filesystem::create_directories(root / "bundle");
        std::filesystem::create_directories(root / "save");
        files().setBundleRoot((root / "bundle").string());
        files().setWritablePath((root / "save").string());
        files().setSearchResolutionsOrder({});
        stage::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }

    void TearDown() override {
        stage::setLogSink(nullptr);
        scratch = ScratchDirectory();
    }

    static stage::FileUtils& files() { return stage::FileUtils::shared(); }

    // A file name not used before in this process.
    static std::string freshName(const std::string& stem) {
        static int counter = 0;
        return stem + "-" + std::to_string(++counter) + ".dat";
    }

    std::filesystem::path bundlePath(const std::string& name) const {
        return root / "bundle" / name;
    }
    std::filesystem::path savePath(const std::string& name) const { return root / "save" / name; }

    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string readFile(const std::filesystem::path& path) {
        return *stage::FileUtils::readWholeFile(path.string());
    }

    // A document stored as the store would store it.
    static void writeStored(const std::filesystem::path& path, const std::string& json,
                            const std::string& passphrase) {
        const documentFormat::Bytes stored =
            documentFormat::encipher(documentFormat::bytesOf(json), passphrase);
        writeFile(path, std::string(stored.begin(), stored.end()));
    }

    // The document in a stored file, parsed afresh (not through the caches).
    static Json::Value readStored(const std::filesystem::path& path,
                                  const std::string& passphrase) {
        const std::string text =
            documentFormat::documentText(documentFormat::bytesOf(readFile(path)), passphrase);
        return documentFormat::parseDocument(text).value_or(Json::Value());
    }

    std::vector<std::filesystem::path> saveDirectoryEntries() const {
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(root / "save"))
            entries.push_back(entry.path().filename());
        return entries;
    }

    ScratchDirectory scratch;
    std::filesystem::path root;  // scratch.directory()
    std::vector<std::string> logLines;
};
