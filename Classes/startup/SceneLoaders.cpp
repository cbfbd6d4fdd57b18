/*
 * Fills the scene reader's library from a table that pairs each class name with a function making
 * its loader. The start-up calls registerSceneLoaders before it reads the first scene, so the
 * classes are known by the time that scene names them. The same table yields the list of names, so
 * both follow one order and a new entry extends both.
 */
#include "startup/SceneLoaders.h"

#include <string>
#include <vector>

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
#include "widgets/daysInfo.h"
#include "widgets/quitChoose.h"
#include "widgets/rankLadder.h"
#include "widgets/statsHistory.h"

namespace {

using LoaderFactory = stage::RefPtr<stage::NodeLoader> (*)();

// Each instantiation is a plain function with the LoaderFactory signature, which lets the
// constexpr table hold its address. No loader exists until that function is called.
template <typename Loader>
stage::RefPtr<stage::NodeLoader> makeLoader() {
    return stage::RefPtr<stage::NodeLoader>(Loader::loader());
}

struct SceneClassLoader {
    // Points at a string literal, so it stays valid for the whole run.
    const char* name;
    LoaderFactory factory;
};

// Every class a scene file may use, in registration order.
constexpr SceneClassLoader kSceneClasses[] = {
    {"CCmainInterface", makeLoader<CCmainInterfaceLoader>},
    {"CCdesktop", makeLoader<CCdesktopLoader>},
    {"CCscorePanel", makeLoader<CCscorePanelLoader>},
    {"CClistChips", makeLoader<CClistChipsLoader>},
    {"CCMyProgressBar", makeLoader<CCMyProgressBarLoader>},
    {"CCdealCards", makeLoader<CCdealCardsLoader>},
    {"CCinfoShow", makeLoader<CCinfoShowLoader>},
    {"MatchResultShow", makeLoader<MatchResultShowLoader>},
    {"chooseMatch", makeLoader<chooseMatchLoader>},
    {"quitChoose", makeLoader<quitChooseLoader>},
    {"chooseMatchAlert", makeLoader<chooseMatchAlertLoader>},
    {"matchRetry", makeLoader<matchRetryLoader>},
    {"infoMessage", makeLoader<infoMessageLoader>},
    {"gameWin", makeLoader<gameWinLoader>},
    {"gameSetup", makeLoader<gameSetupLoader>},
    {"scoresTable", makeLoader<scoresTableLoader>},
    {"listScoreTable", makeLoader<listScoreTableLoader>},
    {"showAchievement", makeLoader<showAchievementLoader>},
    {"AchieveList", makeLoader<AchieveListLoader>},
    {"helpMain", makeLoader<helpMainLoader>},
    {"helpIntro", makeLoader<helpIntroLoader>},
    {"helpRules", makeLoader<helpRulesLoader>},
    {"helpOper", makeLoader<helpOperLoader>},
    {"UIProcess", makeLoader<UIProcessLoader>},
    {"rankLadder", makeLoader<rankLadderLoader>},
    {"daysInfo", makeLoader<daysInfoLoader>},
    {"statsHistory", makeLoader<statsHistoryLoader>},
};

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid and later
// calls copy nothing.
const std::vector<std::string>& sceneClassNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const SceneClassLoader& sceneClass : kSceneClasses) all.emplace_back(sceneClass.name);
        return all;
    }();
    return names;
}

void registerSceneLoaders(stage::LoaderLibrary& library) {
    for (const SceneClassLoader& sceneClass : kSceneClasses) {
        // The factory runs here, so calling registerSceneLoaders again would make new loaders. The
        // temporary pointer holds the loader until registerLoader returns.
        library.registerLoader(sceneClass.name, sceneClass.factory());
    }
}
