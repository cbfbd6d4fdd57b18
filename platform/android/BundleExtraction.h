// The game's bundle on a phone: the APK's assets are no files, so the first
// start (and the first after an update) copies the bundle's directories out
// of them into the app's own storage, where the stage's file utilities read
// it like the desktop's. A stamp file says which build the copy came from.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace android {

// Where the bundle's files come from (the APK's assets on a phone).
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The names directly in `directory` ("" is the top), directories included.
    virtual std::vector<std::string> list(const std::string& directory) = 0;
    // The whole content of the file `path`; nothing when it is no readable file.
    virtual std::optional<std::string> read(const std::string& path) = 0;
};

// The bundle's directories besides its top: pictures, scene files, sounds.
const std::vector<std::string>& bundleDirectories();

// Copies the top files and the bundle directories of `assets` into `root`
// unless `root` already holds the copy stamped `stamp`. True when the bundle
// at `root` is whole; false (logged) when a file could not be written, and
// the stamp is then left out so the next start tries again.
bool extractBundle(AssetSource& assets, const std::string& root, const std::string& stamp);

}  // namespace android
