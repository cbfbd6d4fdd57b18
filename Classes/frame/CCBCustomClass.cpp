/*
 * Stands between the scene reader and a derived scene class. Each final entry point passes the
 * name to a virtual hook and records it when the hook accepts, so the bound names match what was
 * really kept. The hooks here accept nothing, so a subclass overrides just those it needs.
 * Timelines run through the animation manager of the owner reader, which has to be set first.
 */
#include "frame/CCBCustomClass.h"

#include "stage/nodes/Label.h"
#include "storage/Localisation.h"

namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void applyLabelRules(const std::string& memberName, stage::Node* node) {
    auto* label = dynamic_cast<stage::Label*>(node);
    if (!label) return;
    // Translates on every device, Chinese too, and returns before the visibility rules, so a "_zh"
    // or "_en" in the same name has no effect.
    if (contains(memberName, "_localize")) {
        label->setString(TRANS(label->getString()));
        return;
    }
    if (isChinese()) return;
    if (contains(memberName, "_zh")) label->setVisible(false);
    // Comes last, so a name with both marks ends up visible.
    if (contains(memberName, "_en")) label->setVisible(true);
}

bool CCBCustomClass::onAssignVariable(stage::Ref*, const std::string&, stage::Node*) {
    return false;
}

void CCBCustomClass::afterLoadFromCCB() {}

stage::MenuHandler CCBCustomClass::onResolveMenuItemSelector(stage::Ref*, const std::string&) {
    return {};
}

stage::CallbackHandler CCBCustomClass::onResolveCallback(stage::Ref*, const std::string&) {
    return {};
}

bool CCBCustomClass::assignMember(stage::Ref* target, const std::string& memberName,
                                  stage::Node* node) {
    // Runs before binding and whatever its outcome, so labels that no subclass keeps are still
    // translated or hidden.
    applyLabelRules(memberName, node);
    const bool bound = onAssignVariable(target, memberName, node);
    if (bound) {
        boundNames.insert(memberName);
        boundNodes[memberName] = node;
    }
    return bound;
}

stage::Node* CCBCustomClass::boundNode(const std::string& memberName) const {
    const auto found = boundNodes.find(memberName);
    return found == boundNodes.end() ? nullptr : found->second.get();
}

stage::MenuHandler CCBCustomClass::resolveMenuSelector(stage::Ref* target,
                                                       const std::string& selectorName) {
    stage::MenuHandler handler = onResolveMenuItemSelector(target, selectorName);
    if (handler) boundNames.insert(selectorName);
    return handler;
}

stage::CallbackHandler CCBCustomClass::resolveCallback(stage::Ref* target,
                                                       const std::string& callbackName) {
    stage::CallbackHandler handler = onResolveCallback(target, callbackName);
    if (handler) boundNames.insert(callbackName);
    return handler;
}

void CCBCustomClass::nodeLoaded(stage::Node*, stage::NodeLoader*) {}

bool CCBCustomClass::runTimeline(const std::string& name) {
    if (!ownerReader || !ownerReader->getAnimationManager()) return false;
    return ownerReader->getAnimationManager()->runTimelineAfterCallbacks(name);
}
