/*
 * Runs named timelines by moving a clock and sampling the tracks at its time. runTimeline resets
 * the clock and schedules advance on the root; each advance applies the tracks, fires the events
 * now due and, at the end, calls complete, which may start a following timeline. Handlers and the
 * completion callback may start or stop timelines themselves, so runNumber changes at each start
 * and stop, and code that calls out compares it before going on.
 */
#include "stage/reader/AnimationManager.h"

#include <algorithm>
#include <cstddef>

#include "stage/audio/AudioEngine.h"
#include "stage/base/Log.h"
#include "stage/reader/TrackApplier.h"

namespace stage {

namespace {

AnimationManager::SoundPlayer& soundPlayer() {
    static AnimationManager::SoundPlayer player;
    return player;
}

}  // namespace

void AnimationManager::setSoundPlayer(SoundPlayer player) {
    soundPlayer() = std::move(player);
}

RefPtr<AnimationManager> AnimationManager::create(Node* root) {
    return RefPtr<AnimationManager>(new AnimationManager(root));
}

AnimationManager::AnimationManager(Node* root) : root(root) {}

AnimationManager::~AnimationManager() = default;

void AnimationManager::addTimeline(Timeline timeline) {
    timelines.push_back(std::move(timeline));
}

bool AnimationManager::runTimeline(const std::string& name) {
    const std::size_t index = findTimeline(name);
    if (index == kNoTimeline) {
        log("animation manager: no timeline named \"%s\"", name.c_str());
        return false;
    }
    const RefPtr<AnimationManager> keep(this);
    waiting.clear();
    ++runNumber;
    running = index;
    elapsed = 0;
    nextEvent = 0;
    root->schedule(scheduleKey(), [keep](float dt) { keep->advance(dt); });
    applyTracks();
    // A handler at time 0 may already start another timeline or stop this one, so a true result
    // does not promise that `name` is still running.
    fireDueEvents();
    return true;
}

bool AnimationManager::runTimelineAfterCallbacks(const std::string& name) {
    // isRunning comes first because hasCallbacksToFire indexes timelines with `running`, which
    // must be valid.
    if (!isRunning() || !hasCallbacksToFire()) return runTimeline(name);
    if (!hasTimeline(name)) {
        log("animation manager: no timeline named \"%s\"", name.c_str());
        return false;
    }
    waiting = name;
    return true;
}

void AnimationManager::stop() {
    waiting.clear();
    if (running != kNoTimeline) endRun();
}

const std::string& AnimationManager::getRunningTimeline() const {
    static const std::string none;
    return isRunning() ? timelines[running].name : none;
}

bool AnimationManager::isRunning() const {
    // Both tests are needed: cleaning up the root drops the scheduled call but leaves `running`
    // set.
    return running != kNoTimeline && root->isScheduled(scheduleKey());
}

bool AnimationManager::hasCallbacksToFire() const {
    const std::vector<TimelineEvent>& events = timelines[running].events;
    return std::any_of(events.begin() + static_cast<std::ptrdiff_t>(nextEvent), events.end(),
                       [](const TimelineEvent& event) { return !event.isSound && event.handler; });
}

bool AnimationManager::hasTimeline(const std::string& name) const {
    return findTimeline(name) != kNoTimeline;
}

std::vector<std::string> AnimationManager::getTimelineNames() const {
    std::vector<std::string> names;
    for (const Timeline& timeline : timelines) names.push_back(timeline.name);
    return names;
}

std::size_t AnimationManager::findTimeline(const std::string& name) const {
    const auto found =
        std::find_if(timelines.begin(), timelines.end(),
                     [&name](const Timeline& timeline) { return timeline.name == name; });
    return found == timelines.end() ? kNoTimeline
                                    : static_cast<std::size_t>(found - timelines.begin());
}

void AnimationManager::advance(float dt) {
    const RefPtr<AnimationManager> keep(this);  // a handler may drop the last other reference
    if (running == kNoTimeline) return;
    const float length = timelines[running].length;
    // Stopping the clock at the length samples the tracks exactly at the end, however long the
    // last step is: at length 1.5, 1.49 + 0.03 becomes 1.5.
    elapsed = std::min(elapsed + dt, static_cast<double>(length));
    applyTracks();
    if (fireDueEvents() && static_cast<float>(elapsed) >= length) complete();
}

void AnimationManager::applyTracks() const {
    const float time = static_cast<float>(elapsed);
    for (const AnimatedTrack& track : timelines[running].tracks) applyTrack(track, time);
}

bool AnimationManager::fireDueEvents() {
    const unsigned run = runNumber;
    const std::vector<TimelineEvent>& events = timelines[running].events;
    const float time = static_cast<float>(elapsed);
    while (nextEvent < events.size() && events[nextEvent].time <= time) {
        // nextEvent moves on before the handler runs. Moved afterwards, it would skip the first
        // event of a timeline that the handler started.
        fire(events[nextEvent++]);
        // After a restart or stop, `events` belongs to a run that is over, so the loop must not go
        // on with it.
        if (runNumber != run) return false;
    }
    return true;
}

void AnimationManager::fire(const TimelineEvent& event) const {
    if (event.isSound && soundPlayer()) {
        soundPlayer()(event.name);
    } else if (event.isSound) {
        AudioEngine::shared().playEffect(event.name, false);
    } else if (event.handler) {
        event.handler(root);
    }
}

void AnimationManager::complete() {
    // Copies, because the callback below may add timelines, which can move the stored ones, and
    // `waiting` is cleared before `next` is used.
    const std::string name = timelines[running].name;
    const std::string next = waiting.empty() ? timelines[running].next : waiting;
    waiting.clear();
    endRun();
    // Taken after endRun, which changes the number itself. If the callback then starts or stops a
    // timeline, the number differs and `next` is dropped.
    const unsigned run = runNumber;
    if (completion) completion(name);
    if (runNumber == run && !next.empty()) runTimeline(next);
}

void AnimationManager::endRun() {
    ++runNumber;
    running = kNoTimeline;
    elapsed = 0;
    nextEvent = 0;
    // Comes last because the scheduled call may hold the last reference to this manager; stop()
    // touches no member afterwards either.
    root->unschedule(scheduleKey());
}

std::string AnimationManager::scheduleKey() const {
    // The address keeps the keys of several managers on one root apart.
    return "stage.reader.timeline@" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

}  // namespace stage
