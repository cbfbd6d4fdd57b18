#include "startup/SceneLoaders.h"

#include <functional>
#include <map>

#include "screens/AchieveList.h"
#include "screens/CCMyProgressBar.h"
#include "screens/CCmainInterface.h"
#include "screens/MatchResultShow.h"
#include "screens/UIProcess.h"
#include "screens/chooseMatch.h"
#include "screens/gameSetup.h"
#include "screens/helpMain.h"
#include "screens/helpPages.h"
#include "screens/listScoreTable.h"
#include "screens/scoresTable.h"
#include "screens/showAchievement.h"
#include "table/CCdealCards.h"
#include "table/CCdesktop.h"
#include "table/CClistChips.h"
#include "table/CCscorePanel.h"
#include "widgets/CCinfoShow.h"
#include "widgets/quitChoose.h"

namespace {

using LoaderFactory = std::function<stage::RefPtr<stage::NodeLoader>()>;

template <typename Loader>
LoaderFactory factory() {
    return [] { return stage::RefPtr<stage::NodeLoader>(Loader::loader()); };
}

const std::map<std::string, LoaderFactory>& loaderFactories() {
    static const std::map<std::string, LoaderFactory> factories = {
        {"CCmainInterface", factory<CCmainInterfaceLoader>()},
        {"CCdesktop", factory<CCdesktopLoader>()},
        {"CCscorePanel", factory<CCscorePanelLoader>()},
        {"CClistChips", factory<CClistChipsLoader>()},
        {"CCMyProgressBar", factory<CCMyProgressBarLoader>()},
        {"CCdealCards", factory<CCdealCardsLoader>()},
        {"CCinfoShow", factory<CCinfoShowLoader>()},
        {"MatchResultShow", factory<MatchResultShowLoader>()},
        {"chooseMatch", factory<chooseMatchLoader>()},
        {"quitChoose", factory<quitChooseLoader>()},
        {"chooseMatchAlert", factory<chooseMatchAlertLoader>()},
        {"matchRetry", factory<matchRetryLoader>()},
        {"infoMessage", factory<infoMessageLoader>()},
        {"gameWin", factory<gameWinLoader>()},
        {"gameSetup", factory<gameSetupLoader>()},
        {"scoresTable", factory<scoresTableLoader>()},
        {"listScoreTable", factory<listScoreTableLoader>()},
        {"showAchievement", factory<showAchievementLoader>()},
        {"AchieveList", factory<AchieveListLoader>()},
        {"helpMain", factory<helpMainLoader>()},
        {"helpIntro", factory<helpIntroLoader>()},
        {"helpRules", factory<helpRulesLoader>()},
        {"helpOper", factory<helpOperLoader>()},
        {"UIProcess", factory<UIProcessLoader>()},
    };
    return factories;
}

}  // namespace

const std::vector<std::string>& sceneClassNames() {
    static const std::vector<std::string> names = {
        "CCmainInterface", "CCdesktop",   "CCscorePanel",     "CClistChips",    "CCMyProgressBar", "CCdealCards",
        "CCinfoShow",      "MatchResultShow", "chooseMatch",  "quitChoose",     "chooseMatchAlert", "matchRetry",
        "infoMessage",     "gameWin",     "gameSetup",        "scoresTable",    "listScoreTable",  "showAchievement",
        "AchieveList",     "helpMain",    "helpIntro",        "helpRules",      "helpOper",        "UIProcess"};
    return names;
}

void registerSceneLoaders(stage::LoaderLibrary& library) {
    const auto& factories = loaderFactories();
    for (const std::string& name : sceneClassNames()) {
        const auto found = factories.find(name);
        if (found != factories.end()) library.registerLoader(name, found->second());
    }
}
