// Which renderer the textures' renderer copies belong to. Every renderer
// starts a new generation and ends it when it goes, so a texture knows when
// its copy went with the renderer that made it. The stage's own.
#pragma once

namespace stage {

// The generation of the living renderer; 0 while none lives.
unsigned currentRendererGeneration();
// A renderer has been made / has gone.
void beginRendererGeneration();
void endRendererGeneration();

}  // namespace stage
