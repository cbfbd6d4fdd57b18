/*
 * One counter steps at both begin and end: the first renderer reads 1, the second 3, with 0
 * between them.
 */
#include "stage/drawing/RendererGeneration.h"

namespace stage {

namespace {

unsigned generation = 0;
bool rendererAlive = false;

}  // namespace

unsigned currentRendererGeneration() {
    return rendererAlive ? generation : 0;
}

void beginRendererGeneration() {
    ++generation;
    rendererAlive = true;
}

void endRendererGeneration() {
    rendererAlive = false;
    ++generation;
}

}  // namespace stage
