/*
 * Turns timeline descriptions into timelines the manager can run: relative values become numbers,
 * node ids become nodes and call-back names become handlers. The results gather in a local list
 * and reach the manager only when all have succeeded, so a fault adds none of them. Call-back
 * names found unbound before the fault stay noted in the binding.
 */
#include "stage/reader/TimelineBuilder.h"

#include <algorithm>

#include "stage/reader/Pictures.h"

namespace stage {
namespace {

// The numbers (or frame name) of one key, relative values resolved.
struct KeyResolver {
    // Needs one overload for each alternative of KeyValue, as std::visit picks by the type stored.
    Size parentSize;
    ResolvedKey& out;

    // For example, 50 percent plus 10 points in a parent 200 wide gives 200 * 50 / 100 + 10 = 110.
    void operator()(const RelativePoint& point) const {
        out.numbers = {point.x.resolve(parentSize.width), point.y.resolve(parentSize.height), 0};
    }
    void operator()(const Vector2& pair) const { out.numbers = {pair.x, pair.y, 0}; }
    void operator()(float number) const { out.numbers = {number, 0, 0}; }
    void operator()(const Color3& color) const {
        out.numbers = {static_cast<float>(color.r), static_cast<float>(color.g),
                       static_cast<float>(color.b)};
    }
    void operator()(bool flag) const { out.numbers = {flag ? 1.0f : 0.0f, 0, 0}; }
    void operator()(const std::string& frame) const { out.frame = frame; }
};

bool resolveTrack(const TrackDescription& description, const PlacedNode& placed, Node* root,
                  AnimatedTrack& track, std::string& fault) {
    track.node = placed.node;
    // For a track on the root, heldNode keeps its default and only node refers to it.
    if (placed.node != root) track.heldNode = placed.node;
    track.property = description.property;
    for (std::size_t index = 0; index < description.keys.size(); ++index) {
        const KeyframeDescription& key = description.keys[index];
        ResolvedKey resolved;
        resolved.time = key.time;
        resolved.easing = key.easing;
        std::visit(KeyResolver{placed.parentSize, resolved}, key.value);
        // Checked while building, so a missing picture fails the read rather than showing up
        // during play. The file's sheets must already be in the cache, which readFile sees to.
        if (description.property == AnimatedProperty::Frame && !pictureExists(resolved.frame)) {
            fault = description.where + ".keys[" + std::to_string(index) + "]: picture \"" +
                    resolved.frame + "\" not found (no such frame, nor image file)";
            return false;
        }
        track.keys.push_back(std::move(resolved));
    }
    return true;
}

std::vector<TimelineEvent> resolveEvents(const TimelineDescription& description,
                                         OwnerBinding& binding) {
    std::vector<TimelineEvent> events;
    for (const TimedName& sound : description.sounds)
        events.push_back(TimelineEvent{sound.time, true, sound.name, {}});
    for (const TimedName& callback : description.callbacks) {
        // Resolved once per keyframe, so a name used by two keyframes and not taken is noted
        // twice.
        events.push_back(TimelineEvent{callback.time, false, callback.name,
                                       binding.resolveCallback(callback.name)});
    }
    // Sounds were added first and the sort is stable, so at equal times a sound comes before a
    // call-back: sounds at 2 and 1 with a call-back at 1 give sound 1, call-back 1, sound 2.
    std::stable_sort(
        events.begin(), events.end(),
        [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
    return events;
}

}  // namespace

bool buildTimelines(const std::vector<TimelineDescription>& timelines,
                    const std::map<std::string, PlacedNode>& nodes, OwnerBinding& binding,
                    AnimationManager& manager, std::string& fault) {
    std::vector<Timeline> built;
    for (const TimelineDescription& description : timelines) {
        Timeline timeline{description.name,
                          description.length,
                          {},
                          resolveEvents(description, binding),
                          description.next};
        for (const TrackDescription& trackDescription : description.tracks) {
            // The map's at() throws for an unknown id, so each track's node must have been placed
            // by the node builder before this runs.
            AnimatedTrack track;
            if (!resolveTrack(trackDescription, nodes.at(trackDescription.nodeId),
                              manager.getRootNode(), track, fault)) {
                return false;
            }
            timeline.tracks.push_back(std::move(track));
        }
        built.push_back(std::move(timeline));
    }
    for (Timeline& timeline : built) manager.addTimeline(std::move(timeline));
    return true;
}

}  // namespace stage
