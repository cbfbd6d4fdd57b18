// The base of every custom class a scene file names: a layer that hears the
// reader's members, selectors and node-loaded reports, applies the label
// rules while members are assigned, and keeps the reader that loaded it so
// that it can run its file's named timelines.
#pragma once

#include <map>
#include <set>
#include <string>

#include "stage/nodes/Layer.h"
#include "stage/reader/CustomClassInterfaces.h"
#include "stage/reader/SceneReader.h"

class CCBCustomClass : public stage::Layer,
                       public stage::MemberAssigner,
                       public stage::SelectorResolver,
                       public stage::NodeLoadedListener {
public:
    // Binds one named member; true when the class keeps it. The base keeps none.
    virtual bool onAssignVariable(stage::Ref* target, const std::string& memberName,
                                  stage::Node* node);

    // Runs once after the whole file is loaded and bound (by the loading
    // helpers, for the root and its direct children only). The base does nothing.
    virtual void afterLoadFromCCB();

    // The handler of a named button selector ("close:"); the base has none.
    virtual stage::MenuHandler onResolveMenuItemSelector(stage::Ref* target,
                                                         const std::string& selectorName);
    // The handler of a named call-back keyframe; the base has none.
    virtual stage::CallbackHandler onResolveCallback(stage::Ref* target,
                                                     const std::string& callbackName);

    // Label rules first (a "_localize" label is translated; on a non-Chinese
    // device a "_zh" label is hidden and an "_en" one shown), then onAssignVariable.
    bool assignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) final;
    stage::MenuHandler resolveMenuSelector(stage::Ref* target,
                                           const std::string& selectorName) final;
    stage::CallbackHandler resolveCallback(stage::Ref* target,
                                           const std::string& callbackName) final;
    void nodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;

    // Every member, selector and call-back name this object has bound, so
    // checks can compare a class with its scene files.
    const std::set<std::string>& getBoundNames() const { return boundNames; }
    // The node this object bound to the scene file's member `memberName`
    // (the last one, should the file name it twice), or null: how tests and
    // tools reach a scene's parts without a getter for each.
    stage::Node* boundNode(const std::string& memberName) const;
    // The same as a T; null when there is none or it is no T.
    template <typename T>
    T* bound(const std::string& memberName) const {
        return dynamic_cast<T*>(boundNode(memberName));
    }

    // The reader that loaded this node (a reference is held), or null.
    void setOwnerReader(stage::SceneReader* reader) { ownerReader = reader; }
    stage::SceneReader* getOwnerReader() const { return ownerReader.get(); }
    // Runs the named timeline of this node's scene file; false when there is
    // no reader or no timeline of that name. A running timeline whose
    // call-back keyframes have not all fired is never cut short (the scene's
    // flow waits on them, as betting waits on "newMatchCallback"): the new one
    // starts when it completes, unless another starts first.
    bool runTimeline(const std::string& name);

protected:
    CCBCustomClass() = default;

    stage::RefPtr<stage::SceneReader> ownerReader;

private:
    std::set<std::string> boundNames;
    std::map<std::string, stage::RefPtr<stage::Node>> boundNodes;  // member name -> node
};

// Applies the label rules to a member; does nothing for a node that is not a label.
void applyLabelRules(const std::string& memberName, stage::Node* node);
