/*
 * Offers each name to the owner through interfaces looked up once, at construction, and appends
 * refused names to the caller's list. That list is held by reference, so it must outlive the
 * binding.
 */
#include "stage/reader/OwnerBinding.h"

namespace stage {

// A cast of a null pointer gives null, so a missing owner and an owner without the interface take
// the same path: the name is noted as unbound.
OwnerBinding::OwnerBinding(Node* owner, std::string fileName, std::vector<UnboundName>& unbound)
    : owner(owner),
      assigner(dynamic_cast<MemberAssigner*>(owner)),
      resolver(dynamic_cast<SelectorResolver*>(owner)),
      fileName(std::move(fileName)),
      unbound(unbound) {}

void OwnerBinding::offerMember(const std::string& name, Node* node) {
    if (assigner == nullptr || !assigner->assignMember(owner, name, node))
        noteUnbound(UnboundName::Kind::Member, name);
}

MenuHandler OwnerBinding::resolveMenuSelector(const std::string& name) {
    MenuHandler handler = resolver ? resolver->resolveMenuSelector(owner, name) : MenuHandler();
    if (!handler) noteUnbound(UnboundName::Kind::Selector, name);
    return handler;
}

CallbackHandler OwnerBinding::resolveCallback(const std::string& name) {
    CallbackHandler handler = resolver ? resolver->resolveCallback(owner, name) : CallbackHandler();
    if (!handler) noteUnbound(UnboundName::Kind::Callback, name);
    return handler;
}

void OwnerBinding::noteUnbound(UnboundName::Kind kind, const std::string& name) {
    unbound.push_back(UnboundName{kind, fileName, name});
}

}  // namespace stage
