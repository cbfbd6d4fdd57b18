// Hostile translation tables: the input is language.txt; every text the game
// shows is translated and the game's formats are filled with the arguments
// the game passes, so a translation that would read other arguments, or
// text of any length or encoding, shows up under the sanitizers.
#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/fileOperation.h"

namespace {

constexpr char kSection[] = "english";

struct Places {
    Places() {
        fuzz::quietLog();
        bundle = fuzz::scratchDirectory() + "bundle/";
        std::filesystem::create_directories(bundle);
        stage::FileUtils::shared().setBundleRoot(fuzz::sourceBundle());
        stage::FileUtils::shared().setSearchResolutionsOrder({});
        const Json::Value real =
            fileOperation::readAppSection(kSection, "", gamedata::kLanguageFile, "");
        gameTexts = real.getMemberNames();
        stage::FileUtils::shared().setBundleRoot(bundle);
        stage::setDeviceLanguage("en");
    }
    std::string bundle;
    std::vector<std::string> gameTexts;  // the keys of the shipped table
};

// The table as the game would load it from this bundle. The loaded table is
// kept for the run, so it is replaced here through the pointer the game uses.
void loadTable() {
    fileOperation::readAppSection("", "", "no-such-app-file", "");
    Json::Value loaded = fileOperation::readAppSection(kSection, "", gamedata::kLanguageFile, "");
    *getLangRoot(kSection) = loaded.isObject() ? std::move(loaded) : Json::Value();
}

// The game's formats with the arguments it passes them.
void fillGameFormats() {
    formatStr(TRANS("祝贺！今天签到获得筹码：%d！").c_str(), 2000);
    formatStr(TRANS("欢迎进入第%d关！").c_str(), 10);
    formatStr(TRANS("投注筹码总数不能超过%d!").c_str(), 30);
    formatStr(TRANS("不能超过最高投注限制：$%s!").c_str(), "1,000,000");
    formatStr(TRANS("赌场赠送的%d还有%d秒到账，请耐心等待！").c_str(), 1000, 599);
    formatStr(TRANS("赌场赠送的$%d,已经到账请查收！").c_str(), 1000);
    formatStr(TRANS("我正在玩的这款app游戏，银月牌局，唯一个关卡模式百家乐游戏，我已经通过第%d关，"
                    "得到%lld分了，敢与我挑战吗！下载地址：")
                  .c_str(),
              10, 9'223'372'036'854'775'807LL);
    formatStr(TRANS("游戏记录无法读取，已原样保留：\n%s\n本次游戏使用新的记录，不会保存。").c_str(),
              "/records/custom.dat");
    formatStr(
        TRANS("游戏记录无法保存到：\n%s\n文件夹可能是只读的或已满。游戏继续，但进度不会保留。")
            .c_str(),
        "/records/");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Places places;
    fuzz::writeFile(places.bundle + gamedata::kLanguageFile,
                    {reinterpret_cast<const char*>(data), size});
    loadTable();
    for (const std::string& text : places.gameTexts) TRANS(text);
    const Json::Value* table = getLangRoot(kSection);
    if (table->isObject()) {
        for (const std::string& text : table->getMemberNames()) TRANS(text);
    }
    fillGameFormats();
    return 0;
}
