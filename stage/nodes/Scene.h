// Scenes: the root nodes the director runs, as large as the design resolution.
#pragma once

#include "stage/nodes/Node.h"

namespace stage {

class Scene : public Node {
public:
    static RefPtr<Scene> create();

protected:
    Scene();
};

}  // namespace stage
