// The outline every scene class shares. A class C derives from
// SceneClass<C>, names it a friend, keeps its constructor private and lists
// what its scene files name in up to three tables, each a private static
// operation defined in its .cpp (one it has no use for is left out):
//
//   static const MemberTable<C>& memberTable();      // members -> fields
//   static const SelectorTable<C>& selectorTable();  // button selectors
//   static const CallbackTable<C>& callbackTable();  // timeline call-backs
//
// SceneClass<C> makes it (create(), for its loader CCBClassLoader<C>) and
// binds only what its file offers to C itself, through those tables.
#pragma once

#include <string>

#include "frame/BindingConvention.h"
#include "frame/CCBCustomClass.h"
#include "frame/CCBCustomLoader.h"

template <typename Self>
class SceneClass : public CCBCustomClass {
public:
    static stage::RefPtr<Self> create() { return stage::RefPtr<Self>(new Self()); }

    bool onAssignVariable(stage::Ref* target, const std::string& memberName,
                          stage::Node* node) override {
        return target == this && Self::memberTable().bind(self(), memberName, node);
    }
    stage::MenuHandler onResolveMenuItemSelector(stage::Ref* target,
                                                 const std::string& selectorName) override {
        if (target != this) return {};
        return Self::selectorTable().find(&self(), selectorName);
    }
    stage::CallbackHandler onResolveCallback(stage::Ref* target,
                                             const std::string& callbackName) override {
        if (target != this) return {};
        return Self::callbackTable().find(&self(), callbackName);
    }

protected:
    SceneClass() = default;

    // The tables of a class that names nothing of that sort.
    static const MemberTable<Self>& memberTable() {
        static const MemberTable<Self> none(CCB_BIND_SITE, {});
        return none;
    }
    static const SelectorTable<Self>& selectorTable() {
        static const SelectorTable<Self> none{};
        return none;
    }
    static const CallbackTable<Self>& callbackTable() {
        static const CallbackTable<Self> none{};
        return none;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};
