// Test support for the scene reader: a headless stage with the fixture
// directory as its bundle, a custom class that records what the reader tells
// it, loaders for it, and the log lines written meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/application/Driver.h"
#include "stage/nodes/Layer.h"
#include "stage/reader/CustomClassInterfaces.h"
#include "stage/reader/LoaderLibrary.h"
#include "stage/reader/SceneReader.h"

namespace stage {

// A custom class that keeps every member offered (but "stray"), resolves
// every selector and call-back (but "nobody:") to a handler that notes the
// call, and notes each report in `events` ("member:chip", "loaded",
// "pressed:playClick:", "called:half:").
class RecordingLayer : public Layer,
                       public MemberAssigner,
                       public SelectorResolver,
                       public NodeLoadedListener {
public:
    static RefPtr<RecordingLayer> create(std::string className);

    bool assignMember(Ref* target, const std::string& memberName, Node* node) override;
    MenuHandler resolveMenuSelector(Ref* target, const std::string& selectorName) override;
    CallbackHandler resolveCallback(Ref* target, const std::string& callbackName) override;
    void nodeLoaded(Node* node, NodeLoader* loader) override;

    // How often `event` was noted.
    int count(const std::string& event) const;

    std::string className;
    RefPtr<SceneReader> ownerReader;  // as the game's scene classes keep it
    std::map<std::string, RefPtr<Node>> members;
    std::vector<std::string> events;
    NodeLoader* loadedBy = nullptr;
    // Runs after a call-back keyframe has been noted.
    std::function<void(const std::string& callbackName)> onCallback;

private:
    explicit RecordingLayer(std::string className) : className(std::move(className)) {}
};

// Makes RecordingLayers under one class name and hands each its reader.
class RecordingLoader : public NodeLoader {
public:
    explicit RecordingLoader(std::string className) : className(std::move(className)) {}
    RefPtr<Node> createNode() override { return RecordingLayer::create(className); }
    void onNodeCreated(Node* node, SceneReader& reader) override;

private:
    std::string className;
};

// A headless stage (design size 480 x 320) reading the fixtures, with the
// loaders "TestOwner" and "TestPanel", and the log captured.
class ReaderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads `file` with a new reader of `library`.
    RefPtr<Node> read(const std::string& file, Size parentSize = {480, 320});
    // Puts `root` into a new running scene.
    void runInScene(Node* root);
    // Whether some log line contains every one of `parts`.
    bool logged(const std::vector<std::string>& parts) const;

    std::unique_ptr<Driver> driver;
    RefPtr<LoaderLibrary> library;
    RefPtr<SceneReader> reader;
    std::vector<std::string> logLines;
};

}  // namespace stage
