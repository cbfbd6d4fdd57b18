// Where the player's records live on a phone: the app's own files directory,
// where an earlier install of the game keeps custom.dat. Builds of this
// project once kept them in a "records" folder inside it; those move up once.
#pragma once

#include <string>

namespace android {

// The folder that older builds kept the records in, inside the files directory.
inline constexpr char kOldRecordsFolder[] = "records";

// The records' directory for the files directory `home` (ending in '/'): `home`
// itself. Every file of `home`/records/ is moved up first, unless `home`
// already has a file of that name (that one is kept and the other left where
// it is, logged); the folder goes once it is empty.
std::string recordsDirectory(const std::string& home);

}  // namespace android
