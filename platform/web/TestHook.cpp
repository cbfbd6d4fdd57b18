// The page's test hook: what the game asked the audio engine to play, for a
// scripted browser to read (pages opened with ?test keep the record).
#include <emscripten.h>

#include <string>

#include "stage/AudioEngine.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* webAudioRecord() {
    static std::string text;
    text.clear();
    for (const stage::AudioRequest& request : stage::AudioEngine::shared().getRecord()) {
        if (request.kind == stage::AudioRequest::Kind::PlayEffect)
            text += "effect " + request.file + "\n";
        if (request.kind == stage::AudioRequest::Kind::PlayMusic)
            text += "music " + request.file + "\n";
    }
    return text.c_str();
}
