/*
 * Holds one owning reference per class name in a map, so the library keeps a pointer returned by
 * findLoader alive only until that name is registered again or removed.
 */
#include "stage/reader/LoaderLibrary.h"

namespace stage {

RefPtr<LoaderLibrary> LoaderLibrary::create() {
    return RefPtr<LoaderLibrary>(new LoaderLibrary());
}

LoaderLibrary& LoaderLibrary::shared() {
    static const RefPtr<LoaderLibrary> library = create();
    return *library;
}

void LoaderLibrary::registerLoader(const std::string& className, RefPtr<NodeLoader> loader) {
    if (loader) {
        loaders[className] = std::move(loader);
    } else {
        loaders.erase(className);
    }
}

NodeLoader* LoaderLibrary::findLoader(const std::string& className) const {
    const auto found = loaders.find(className);
    return found == loaders.end() ? nullptr : found->second.get();
}

}  // namespace stage
