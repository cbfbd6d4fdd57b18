/*
 * Swaps the first marker only: "a_zh_zh.png" becomes "a_en_zh.png".
 */
#include "storage/PictureNames.h"

std::string englishVariantName(const std::string& name) {
    std::string result = name;
    const auto at = result.find("_zh");
    if (at != std::string::npos) result.replace(at, 3, "_en");
    return result;
}
