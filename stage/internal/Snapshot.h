// One frame of a scene kept as a picture: drawn once into a texture of the
// renderer's output size, then copied back pixel for pixel. A scene change
// shows it in place of the leaving scene, whose sheets can then go.
#pragma once

#include <functional>
#include <memory>

#include "stage/drawing/Color.h"
#include "stage/drawing/Geometry.h"

struct SDL_Texture;

namespace stage {

class Renderer;

class Snapshot {
public:
    // What `draw` draws in a frame cleared to `clearColor` and clipped to
    // `viewport`. Null, logged, when the renderer cannot draw into a texture.
    static std::unique_ptr<Snapshot> take(Renderer& renderer, Color4B clearColor,
                                          const Rect& viewport,
                                          const std::function<void(Renderer&)>& draw);
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot();

    // Copies the picture over the whole output, replacing what is there
    // (nothing when its renderer has gone).
    void draw(Renderer& renderer) const;

private:
    explicit Snapshot(SDL_Texture* texture);

    SDL_Texture* texture;
    unsigned rendererGeneration;
};

}  // namespace stage
