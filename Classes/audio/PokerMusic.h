// Background music: a node (drawing nothing) that a scene adds to itself.
// Every 5 s it counts down; when its pause is over it plays one of six tracks
// at random, once, at the player's "musicVolume", and waits 40 to 79 s more.
// With the volume at 0 no track starts, and every later tick asks again.
// The music goes on from scene to scene: the track playing is not stopped
// when a node goes with its scene, and the next scene's node takes over the
// countdown; only a node that finds no track playing waits 5 s for its first.
// Of nodes alive together (during a scene change) the newest counts.
#pragma once

#include "stage/nodes/Node.h"

// The tracks, ended by an empty name.
extern const char* const musicList[];

class PokerMusic : public stage::Node {
public:
    // Seconds between ticks, and before the first track.
    static constexpr float kTickSeconds = 5.0f;

    // Adds a new music node to `parent`, first track after 5 s.
    static PokerMusic* playMusic(stage::Node* parent);

    // One tick of `dt` seconds.
    void callBack(float dt);

    // Seconds until the next track, shared from node to node.
    static float getTimeLeft() { return timeLeft; }

    ~PokerMusic() override;

private:
    PokerMusic() = default;

    static float timeLeft;  // seconds until the next track
};

// PokerMusic::playMusic.
void playMusic(stage::Node* parent);
