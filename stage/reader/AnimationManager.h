// The animation manager of one scene file: the file's named timelines, ready
// to run on the file's nodes. One timeline runs at a time; it moves on with
// the frame clock through a call-back scheduled on the file's root node, so it
// pauses while the root is not in the running scene and stops for good when
// the root is cleaned up. Keyframed properties are eased between their keys,
// call-back keyframes call their handler once per run, sound keyframes play
// an effect through the audio engine.
//
// Ownership: the reader that read the file holds its manager. The manager
// holds the nodes its tracks animate, except the root, which it only points
// to (the root's custom class usually holds the reader, which holds the
// manager). While a timeline runs the manager also keeps itself alive, so an
// auto-played timeline finishes even when nothing else holds the reader.
// So: run and stop timelines only while the root lives; and a custom class
// inside a file (not its root) that holds the file's reader should not be
// animated by that file, or node and manager keep each other alive.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/base/Ref.h"
#include "stage/nodes/Node.h"
#include "stage/reader/CustomClassInterfaces.h"
#include "stage/reader/TrackSampling.h"

namespace stage {

// One keyframed property of one node, with its keys resolved to numbers.
struct AnimatedTrack {
    RefPtr<Node> heldNode;  // null when the node is the file's root
    Node* node = nullptr;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<ResolvedKey> keys;
};

// A call-back keyframe (with its resolved handler, possibly empty) or a sound
// keyframe (the effect's file name).
struct TimelineEvent {
    float time = 0;
    bool isSound = false;
    std::string name;
    CallbackHandler handler;
};

struct Timeline {
    std::string name;
    float length = 0;
    std::vector<AnimatedTrack> tracks;
    std::vector<TimelineEvent> events;  // in firing order: by time, sounds first at equal times
    std::string next;                   // started on completion; empty: none
};

class AnimationManager : public Ref {
public:
    using CompletionCallback = std::function<void(const std::string& timelineName)>;
    using SoundPlayer = std::function<void(const std::string& file)>;

    // Plays the sound keyframes of every manager from now on, so a game can
    // send them through its own effect rules (volume settings). An empty
    // player restores the default: an effect of the audio engine, not looping.
    static void setSoundPlayer(SoundPlayer player);

    // A manager for the file whose root node is `root`, with no timelines.
    static RefPtr<AnimationManager> create(Node* root);
    ~AnimationManager() override;

    // Adds a timeline (the reader does, while it reads the file).
    void addTimeline(Timeline timeline);

    // Starts the timeline `name` from its beginning, stopping the one running
    // (which does not complete). Every track takes its value at time 0 and the
    // keyframes at time 0 fire at once. Returns false, and logs, when the file
    // has no timeline of that name; the running one then goes on.
    bool runTimeline(const std::string& name);

    // Like runTimeline, except that a running timeline with call-back
    // keyframes still to fire is not cut short, since whoever started it may
    // be waiting on them: `name` then starts when that one completes (in place
    // of its `next`). A later start of any timeline, or stop(), drops the
    // waiting one. Returns false, and logs, when there is no such timeline.
    bool runTimelineAfterCallbacks(const std::string& name);

    // The timeline waiting for the running one to complete; empty: none.
    const std::string& getWaitingTimeline() const { return waiting; }

    // Stops the running timeline where it is, without completing it.
    void stop();

    // The name of the running timeline; empty when none runs (also after the
    // root was cleaned up, which ends a run for good).
    const std::string& getRunningTimeline() const;
    // Seconds since the running timeline started (0 when none runs).
    float getElapsed() const { return isRunning() ? static_cast<float>(elapsed) : 0; }

    bool hasTimeline(const std::string& name) const;
    std::vector<std::string> getTimelineNames() const;

    // Called with the timeline's name each time a timeline reaches its end,
    // before its `next` starts. An empty callback removes it.
    void setCompletionCallback(CompletionCallback callback) { completion = std::move(callback); }

    Node* getRootNode() const { return root; }

private:
    explicit AnimationManager(Node* root);

    static constexpr std::size_t kNoTimeline = static_cast<std::size_t>(-1);

    std::size_t findTimeline(const std::string& name) const;
    bool isRunning() const;
    // Call-back keyframes with a handler that the running timeline has yet to fire.
    bool hasCallbacksToFire() const;
    void advance(float dt);
    void applyTracks() const;
    // Fires the events now due; false when one of them started or stopped a run.
    bool fireDueEvents();
    void fire(const TimelineEvent& event) const;
    void complete();
    void endRun();
    std::string scheduleKey() const;

    Node* root;
    std::vector<Timeline> timelines;
    std::size_t running = kNoTimeline;  // index in timelines
    double elapsed = 0;
    std::size_t nextEvent = 0;
    unsigned runNumber = 0;  // changes with every start and stop
    std::string waiting;     // started when the running timeline completes
    CompletionCallback completion;
};

}  // namespace stage
