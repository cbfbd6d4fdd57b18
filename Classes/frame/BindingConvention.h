// How scene classes bind what their files name: a member by exact name into a
// field of the expected node kind (a reference held), a selector by exact
// name to a member operation taking the sender. A node of the wrong kind is
// logged as a failed assertion with the source file, operation and line, and
// never kept.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/nodes/Node.h"
#include "stage/reader/CustomClassInterfaces.h"

// Where a binding is written, for the assertion log line.
struct BindSite {
    const char* file;
    const char* operation;
    int line;
};
#define CCB_BIND_SITE (BindSite{__FILE__, __func__, __LINE__})

// Logs a member of the wrong kind.
void logWrongMemberKind(const std::string& memberName, const BindSite& site);

// True, with `field` holding `node`, when `memberName` is `expected` and the
// node is a T; a T of the wrong kind is logged and false returned.
template <typename T>
bool bindMember(const std::string& memberName, const char* expected, stage::Node* node,
                stage::RefPtr<T>& field, const BindSite& site) {
    if (memberName != expected) return false;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        logWrongMemberKind(memberName, site);
        return false;
    }
    field = typed;
    return true;
}

// A selector name and the operation it calls.
template <typename C>
using SelectorEntry = std::pair<const char*, void (C::*)(stage::Ref*)>;

// The handler for `selectorName` among `entries`, calling the operation on
// `self` with the pressed item; empty when none matches.
template <typename C>
stage::MenuHandler findSelector(C* self, const std::string& selectorName,
                                std::initializer_list<SelectorEntry<C>> entries) {
    for (const SelectorEntry<C>& entry : entries) {
        if (selectorName == entry.first) {
            auto method = entry.second;
            return [self, method](stage::Ref* sender) { (self->*method)(sender); };
        }
    }
    return {};
}
