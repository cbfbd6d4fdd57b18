// Binding a file's names on its owner, the custom class at the root of the
// file: members, button selectors and call-back keyframes. Names the owner
// does not take (or every name, when the file has no owner) are noted as
// unbound.
#pragma once

#include <string>
#include <vector>

#include "stage/nodes/Node.h"
#include "stage/reader/CustomClassInterfaces.h"
#include "stage/reader/SceneReader.h"

namespace stage {

class OwnerBinding {
public:
    // `owner` may be null; unbound names are appended to `unbound`.
    OwnerBinding(Node* owner, std::string fileName, std::vector<UnboundName>& unbound);

    void offerMember(const std::string& name, Node* node);
    // An empty handler when unbound.
    MenuHandler resolveMenuSelector(const std::string& name);
    CallbackHandler resolveCallback(const std::string& name);

private:
    void noteUnbound(UnboundName::Kind kind, const std::string& name);

    Node* owner;
    MemberAssigner* assigner;
    SelectorResolver* resolver;
    std::string fileName;
    std::vector<UnboundName>& unbound;
};

}  // namespace stage
