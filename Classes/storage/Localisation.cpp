/*
 * Picks the Chinese or the English form of texts and file names by the device language at the time
 * of the call. English texts come from one table, kept for the whole run once loaded, and each way
 * a lookup can fail ends in the text passed in.
 */
#include "storage/Localisation.h"

#include "stage/base/DeviceLanguage.h"
#include "stage/base/Log.h"
#include "storage/FormatSpecifiers.h"
#include "storage/GameData.h"
#include "storage/PictureNames.h"
#include "storage/fileOperation.h"

namespace {

Json::Value& lang() {
    static Json::Value table;
    return table;
}

}  // namespace

bool isChinese() {
    return stage::getCurrentLanguage() == stage::LanguageType::Chinese;
}

std::string nameForDevice(const std::string& name) {
    return isChinese() ? name : englishVariantName(name);
}

Json::Value* getLangRoot(const std::string& section) {
    Json::Value& table = lang();
    if (table.isNull()) {
        Json::Value loaded =
            fileOperation::readAppSection(section, "", gamedata::kLanguageFile, "");
        // Only an object can be a table; anything else is retried on the next call.
        if (loaded.isObject()) table = std::move(loaded);
    }
    return &table;
}

std::string TRANS(const std::string& text) {
    if (isChinese()) return text;
    const Json::Value* table = getLangRoot("english");
    if (!table->isObject()) return text;
    // A lookup by find adds nothing to the shared table when the entry is missing.
    const Json::Value* entry = table->find(text.data(), text.data() + text.size());
    if (entry == nullptr || !entry->isString()) return text;
    const std::string english = entry->asString();
    if (english.empty()) return text;
    // A key with "%d" and an entry with "%s" would make the formatting read an int as a pointer.
    if (!sameConversionSpecifiers(text, english)) {
        stage::log("Translation of \"%s\" reads other arguments than its key; not used",
                   text.c_str());
        return text;
    }
    return english;
}
