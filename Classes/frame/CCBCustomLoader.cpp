/*
 * Passes the loading reader to each created CCBCustomClass node and ignores others.
 */
#include "frame/CCBCustomLoader.h"

#include "frame/CCBCustomClass.h"

void CCBCustomLoader::onNodeCreated(stage::Node* node, stage::SceneReader& reader) {
    if (auto* custom = dynamic_cast<CCBCustomClass*>(node)) custom->setOwnerReader(&reader);
}
