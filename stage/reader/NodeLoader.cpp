/*
 * Empty default body of the hook a loader may override.
 */
#include "stage/reader/NodeLoader.h"

namespace stage {

void NodeLoader::onNodeCreated(Node*, SceneReader&) {}

}  // namespace stage
