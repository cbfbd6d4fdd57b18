// The page's test hook, for a scripted browser: what the game asked the audio
// engine to play (pages opened with ?test keep the record), the player's
// money, and the message the last share's outcome gave the player.
#include <emscripten.h>

#include <string>

#include "bridge/HostCallbacks.h"
#include "control/BaccaratControl.h"
#include "stage/audio/AudioEngine.h"

// One line per sound played: "effect dealCard.ogg", "music music5.ogg".
extern "C" EMSCRIPTEN_KEEPALIVE const char* webAudioRecord() {
    static std::string text;
    text.clear();
    for (const stage::AudioRequest& request : stage::AudioEngine::shared().getRecord()) {
        if (request.kind == stage::AudioRequest::Kind::PlayEffect)
            text += "effect ";
        else if (request.kind == stage::AudioRequest::Kind::PlayMusic)
            text += "music ";
        else
            continue;
        text += request.file + "\n";
    }
    return text.c_str();
}

// The money of the player's seat.
extern "C" EMSCRIPTEN_KEEPALIVE double webPlayerMoney() {
    return static_cast<double>(BaccaratControl::shared().readUserInfo(0).totalScore);
}

// The message the last share's outcome gave the player; empty before the first.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webLastShareMessage() {
    return lastShareMessage().c_str();
}
