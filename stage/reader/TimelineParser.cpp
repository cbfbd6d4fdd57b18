/*
 * Reads the JSON list of timelines into descriptions, going down from timeline to track to key and
 * stopping at the first failure. Each level carries a `where` path, so a fault can read
 * `timelines[0] ("intro").tracks[1].keys[2]: keys out of time order`. Small value readers report
 * through `error`; the level that knows the place turns that into `fault` with failAt. Order
 * matters: a timeline's length is read before its lists, because times are checked against it, and
 * a track's property before its keys, because it decides how values are read. Chained names are
 * checked last, when the whole list is known.
 */
#include "stage/reader/TimelineParser.h"

#include <algorithm>

#include "stage/reader/JsonValues.h"

namespace stage {
namespace {

// Spellings accepted under "property". A property added here also needs a case in readKeyValue
// and, if it does not blend between keys, a place in isStepProperty.
const Choice<AnimatedProperty> propertyNames[] = {
    {"position", AnimatedProperty::Position}, {"scale", AnimatedProperty::Scale},
    {"rotation", AnimatedProperty::Rotation}, {"opacity", AnimatedProperty::Opacity},
    {"color", AnimatedProperty::Color},       {"visible", AnimatedProperty::Visible},
    {"frame", AnimatedProperty::Frame}};

// Spellings accepted under "easing". A key without that member keeps the kind its Easing starts
// with.
const Choice<EasingKind> easingNames[] = {
    {"linear", EasingKind::Linear},           {"instant", EasingKind::Instant},
    {"easeIn", EasingKind::EaseIn},           {"easeOut", EasingKind::EaseOut},
    {"easeInOut", EasingKind::EaseInOut},     {"backIn", EasingKind::BackIn},
    {"backOut", EasingKind::BackOut},         {"backInOut", EasingKind::BackInOut},
    {"bounceIn", EasingKind::BounceIn},       {"bounceOut", EasingKind::BounceOut},
    {"bounceInOut", EasingKind::BounceInOut}, {"elasticIn", EasingKind::ElasticIn},
    {"elasticOut", EasingKind::ElasticOut},   {"elasticInOut", EasingKind::ElasticInOut}};

// These properties hold a value until the next key instead of blending. applyTrack makes the same
// choice when it samples, so the two tests have to name the same properties; otherwise an easing
// would be accepted here and then ignored, or the reverse.
bool isStepProperty(AnimatedProperty property) {
    return property == AnimatedProperty::Visible || property == AnimatedProperty::Frame;
}

// A failure at `where`, with the message built in `error`.
bool failAt(const std::string& where, const std::string& error, std::string& fault) {
    // The constant false lets callers report and leave in one statement, `return failAt(...)`.
    fault = where + ": " + error;
    return false;
}

// Both ends count: with a length of 2.5, the times 0 and 2.5 pass and 2.6 fails. Whatever message
// readNumber left is replaced, so a wrong type and a wrong range read the same.
bool readTime(const Json::Value& value, float length, float& out, std::string& error) {
    if (readNumber(value, out, error) && out >= 0 && out <= length) return true;
    error = "\"time\": expected a number from 0 to the timeline's length";
    return false;
}

// Fits a typed reader to the common KeyValue. T is deduced from the reader's output parameter, so
// the reader alone decides which type the key holds. `out` is assigned only on success and keeps
// its old value otherwise.
template <typename T>
bool readAs(bool (*read)(const Json::Value&, T&, std::string&), const Json::Value& value,
            KeyValue& out, std::string& error) {
    T parsed{};
    if (!read(value, parsed, error)) return false;
    out = parsed;
    return true;
}

// Fractions such as 127.5 are accepted; rounding to a byte waits until applyTrack, after easing.
bool readOpacity(const Json::Value& value, float& out, std::string& error) {
    if (readNumber(value, out, error) && out >= 0 && out <= 255) return true;
    error = "expected a number from 0 to 255";
    return false;
}

// The track's property, not the look of the JSON, picks the reader, so a number under a "visible"
// track goes to readBool. The last return is reached only by a property outside the enumeration.
bool readKeyValue(const Json::Value& value, AnimatedProperty property, KeyValue& out,
                  std::string& error) {
    switch (property) {
        case AnimatedProperty::Position:
            return readAs(readPosition, value, out, error);
        case AnimatedProperty::Scale:
            return readAs(readScale, value, out, error);
        case AnimatedProperty::Rotation:
            return readAs(readNumber, value, out, error);
        case AnimatedProperty::Opacity:
            return readAs(readOpacity, value, out, error);
        case AnimatedProperty::Color:
            return readAs(readColor, value, out, error);
        case AnimatedProperty::Visible:
            return readAs(readBool, value, out, error);
        case AnimatedProperty::Frame:
            return readAs(readName, value, out, error);
    }
    return false;
}

// Both members are optional and independent: a rate may stand without an easing, and what is
// absent leaves `out` as it came.
bool readEasing(const Json::Value& key, AnimatedProperty property, Easing& out,
                std::string& error) {
    // Mere presence is refused, even "linear", since a stepped track never looks at its easing.
    if (isStepProperty(property) && (key.isMember("easing") || key.isMember("rate"))) {
        error = "visible and frame keys step and take no easing";
        return false;
    }
    if (key.isMember("easing") && !readChoice(key["easing"], easingNames, out.kind, error)) {
        error = "\"easing\": " + error;
        return false;
    }
    if (!key.isMember("rate")) return true;
    // Read into a local first, so that `out.rate` changes only once the number is known to be
    // above 0.
    float rate = 0;
    if (!readNumber(key["rate"], rate, error) || rate <= 0) {
        error = "\"rate\": expected a number above 0";
        return false;
    }
    out.rate = rate;
    return true;
}

// `track` needs its property set already. Messages are built without a place; parseKeys adds the
// key's index.
bool parseKey(const Json::Value& value, const TrackDescription& track, float length,
              KeyframeDescription& out, std::string& error) {
    if (!value.isObject()) {
        error = "expected a key (an object)";
        return false;
    }
    if (!checkKnownKeys(value, {"time", "value", "easing", "rate"}, error)) return false;
    if (!readTime(value["time"], length, out.time, error)) return false;
    if (!value.isMember("value") ||
        !readKeyValue(value["value"], track.property, out.value, error)) {
        // An empty `error` means no reader has spoken, which is the case of the absent member;
        // otherwise the reader's own message is kept behind the prefix.
        error = "\"value\": " + (error.empty() ? std::string("missing") : error);
        return false;
    }
    return readEasing(value, track.property, out.easing, error);
}

bool parseKeys(const Json::Value& value, float length, TrackDescription& track,
               std::string& fault) {
    // sampleTrack takes the front key without looking, so an empty list must not get past this
    // point.
    if (!value.isArray() || value.empty())
        return failAt(track.where, "\"keys\": expected a list of keys, at least one", fault);
    for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
        const std::string where = track.where + ".keys[" + std::to_string(index) + "]";
        KeyframeDescription key;
        std::string error;
        if (!parseKey(value[index], track, length, key, error)) return failAt(where, error, fault);
        // Only a step back in time fails. Times 0, 1, 1, 2 pass, and the pair at 1 makes a jump,
        // as sampling takes the later of the two from time 1 on; 0, 2, 1 fails at keys[2]. The
        // binary search in sampleTrack depends on this order.
        if (!track.keys.empty() && key.time < track.keys.back().time)
            return failAt(where, "keys out of time order", fault);
        track.keys.push_back(std::move(key));
    }
    return true;
}

// The caller fills in `track.where` beforehand, because the faults here and in parseKeys start
// with it.
bool parseTrack(const Json::Value& value, const NodeIndex& nodes, float length,
                TrackDescription& track, std::string& fault) {
    std::string error;
    if (!value.isObject()) return failAt(track.where, "expected a track (an object)", fault);
    if (!checkKnownKeys(value, {"node", "property", "keys"}, error))
        return failAt(track.where, error, fault);
    if (!readName(value["node"], track.nodeId, error))
        return failAt(track.where, "\"node\": " + error, fault);
    const auto node = nodes.find(track.nodeId);
    // The index is read through its pointer below, so its entries must not be null.
    if (node == nodes.end())
        return failAt(track.where, "no node has the id \"" + track.nodeId + "\"", fault);
    if (!readChoice(value["property"], propertyNames, track.property, error)) {
        return failAt(track.where, "\"property\": " + error, fault);
    }
    // showFrame casts the node to Sprite without a check of its own and relies on this test.
    if (track.property == AnimatedProperty::Frame && node->second->kind != NodeKind::Sprite) {
        return failAt(track.where, "frame tracks animate sprites only", fault);
    }
    return parseKeys(value["keys"], length, track, fault);
}

// Call-back keyframes (`nameKey` "selector") or sound keyframes ("file").
bool parseTimedNames(const Json::Value& value, const char* nameKey, float length,
                     const std::string& where, std::vector<TimedName>& out, std::string& fault) {
    // Unlike track keys, these entries may stand in any time order; they are kept as listed.
    if (!value.isArray()) return failAt(where, "expected a list", fault);
    for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
        const std::string place = where + "[" + std::to_string(index) + "]";
        const Json::Value& entry = value[index];
        TimedName timed;
        std::string error;
        if (!entry.isObject()) return failAt(place, "expected an object", fault);
        // With `nameKey` in the list of known keys, a "file" among call-backs or a "selector"
        // among sounds is passed on as an unknown key.
        if (!checkKnownKeys(entry, {"time", nameKey}, error) ||
            !readTime(entry["time"], length, timed.time, error)) {
            return failAt(place, error, fault);
        }
        if (!readName(entry[nameKey], timed.name, error))
            return failAt(place, "\"" + std::string(nameKey) + "\": " + error, fault);
        out.push_back(std::move(timed));
    }
    return true;
}

// Tracks are appended one by one, so a failure at the third leaves the first two in `timeline`.
bool parseTracks(const Json::Value& value, const NodeIndex& nodes, const std::string& where,
                 TimelineDescription& timeline, std::string& fault) {
    if (!value.isArray()) return failAt(where + ".tracks", "expected a list of tracks", fault);
    for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
        TrackDescription track;
        track.where = where + ".tracks[" + std::to_string(index) + "]";
        if (!parseTrack(value[index], nodes, timeline.length, track, fault)) return false;
        timeline.tracks.push_back(std::move(track));
    }
    return true;
}

bool parseTimeline(const Json::Value& value, const NodeIndex& nodes, const std::string& where,
                   TimelineDescription& timeline, std::string& fault) {
    std::string error;
    if (!value.isObject()) return failAt(where, "expected a timeline (an object)", fault);
    if (!checkKnownKeys(value, {"name", "length", "tracks", "callbacks", "sounds", "next"},
                        error)) {
        return failAt(where, error, fault);
    }
    if (!readName(value["name"], timeline.name, error))
        return failAt(where, "\"name\": " + error, fault);
    // From here on faults carry the name as well as the index, as in `timelines[2] ("win")`;
    // before this the name was not yet known.
    const std::string place = where + " (\"" + timeline.name + "\")";
    // A length of 0 is allowed; its keys and events can then only lie at time 0.
    if (!readNumber(value["length"], timeline.length, error) || timeline.length < 0) {
        return failAt(place, "\"length\": expected a number, 0 or more", fault);
    }
    if (value.isMember("next") && !readText(value["next"], timeline.next, error)) {
        return failAt(place, "\"next\": " + error, fault);
    }
    // Absent lists stay empty and count as success. The chain of && ends at the first list that
    // fails, so `fault` keeps that failure.
    return (!value.isMember("tracks") ||
            parseTracks(value["tracks"], nodes, place, timeline, fault)) &&
           (!value.isMember("callbacks") ||
            parseTimedNames(value["callbacks"], "selector", timeline.length, place + ".callbacks",
                            timeline.callbacks, fault)) &&
           (!value.isMember("sounds") ||
            parseTimedNames(value["sounds"], "file", timeline.length, place + ".sounds",
                            timeline.sounds, fault));
}

bool hasTimeline(const std::vector<TimelineDescription>& timelines, const std::string& name) {
    return std::any_of(
        timelines.begin(), timelines.end(),
        [&name](const TimelineDescription& timeline) { return timeline.name == name; });
}

}  // namespace

bool parseTimelines(const Json::Value& value, const NodeIndex& nodes,
                    std::vector<TimelineDescription>& out, std::string& fault) {
    if (!value.isArray()) return failAt("timelines", "expected a list of timelines", fault);
    // Cleared only once the value is known to be a list: any other value leaves `out` untouched,
    // while a later failure leaves the timelines read up to then.
    out.clear();
    for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
        const std::string where = "timelines[" + std::to_string(index) + "]";
        TimelineDescription timeline;
        if (!parseTimeline(value[index], nodes, where, timeline, fault)) return false;
        // Compared before the push, or the timeline would find itself. Names must be unique
        // because "next" refers to them.
        if (hasTimeline(out, timeline.name))
            return failAt(where, "a second timeline named \"" + timeline.name + "\"", fault);
        out.push_back(std::move(timeline));
    }
    // A second pass, so that "next" may name a timeline further down the list, or the timeline
    // itself for a loop. An empty "next" chains to nothing.
    for (const TimelineDescription& timeline : out) {
        if (!timeline.next.empty() && !hasTimeline(out, timeline.next)) {
            return failAt("timeline \"" + timeline.name + "\"",
                          "\"next\": no timeline named \"" + timeline.next + "\"", fault);
        }
    }
    return true;
}

}  // namespace stage
