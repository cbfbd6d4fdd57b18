// Loaders of the game's custom classes. CCBCustomLoader hands every custom
// class it makes the reader of the file that declares it; CCBClassLoader<T>
// makes a T through T::create(). Each scene class names its loader
// `<Class>Loader`, an alias of CCBClassLoader<Class>.
#pragma once

#include "stage/reader/NodeLoader.h"

class CCBCustomLoader : public stage::NodeLoader {
public:
    // Gives a CCBCustomClass node its owner reader (a reference is held).
    void onNodeCreated(stage::Node* node, stage::SceneReader& reader) override;
};

template <typename T>
class CCBClassLoader : public CCBCustomLoader {
public:
    // A new loader, owned by whoever holds the returned pointer.
    static stage::RefPtr<CCBClassLoader> loader() {
        return stage::RefPtr<CCBClassLoader>(new CCBClassLoader());
    }

    stage::RefPtr<stage::Node> createNode() override { return T::create(); }

private:
    CCBClassLoader() = default;
};
