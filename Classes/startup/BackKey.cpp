#include "startup/BackKey.h"

#include "bridge/HostCallbacks.h"
#include "frame/CCBMyReader.h"
#include "screens/CCmainInterface.h"
#include "screens/MatchResultShow.h"
#include "screens/chooseMatch.h"
#include "screens/gameSetup.h"
#include "screens/helpMain.h"
#include "screens/scoresTable.h"
#include "screens/showAchievement.h"
#include "screens/showLeaderboard.h"
#include "screens/signInDialog.h"
#include "stage/application/Director.h"
#include "stage/input/Keyboard.h"
#include "storage/Localisation.h"
#include "table/CCdesktop.h"
#include "widgets/daysInfo.h"
#include "widgets/quitChoose.h"
#include "widgets/rankLadder.h"
#include "widgets/statsHistory.h"

namespace {

// clang-format off
constexpr char kLeaveQuestion[] = "确定要退出游戏吗？";
// clang-format on

template <typename T>
bool press(stage::Node* node, void (T::*button)(stage::Ref*)) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) return false;
    stage::RefPtr<stage::Node> keep(node);
    (typed->*button)(nullptr);
    return true;
}

// The pop-up's own way out, pressed; false for a node that is no pop-up.
bool closePopUp(stage::Node* node) {
    return press(node, &quitChoose::cancelClick) || press(node, &signInDialog::cancelClick) ||
           press(node, &showLeaderboard::closeClick) || press(node, &scoresTable::closeClick) ||
           press(node, &gameSetup::closeClick) || press(node, &showAchievement::okClick) ||
           press(node, &helpMain::close) || press(node, &MatchResultShow::returnClick) ||
           press(node, &rankLadder::closeClick) || press(node, &daysInfo::closeClick) ||
           press(node, &statsHistory::closeClick);
}

void askToLeave() {
    auto* dialog = dynamic_cast<quitChoose*>(CCBMyReader::showLayer("quitChoose.ccbi", 0));
    if (!dialog) return;
    dialog->setQuestion(kLeaveQuestion, TRANS(kLeaveQuestion));
    dialog->callbackTarget = dialog;
    dialog->okCallback = [](stage::Ref*, stage::Ref*) { exitApp(); };
}

// The screen itself going back, with no pop-up open: a panel open on it
// closes first.
bool goBack(stage::Node* screen) {
    auto* table = dynamic_cast<CCdesktop*>(screen);
    if (table && table->closeRoadsView()) return true;
    if (press(screen, &CCdesktop::homeClick) || press(screen, &chooseMatch::close)) return true;
    auto* menu = dynamic_cast<CCmainInterface*>(screen);
    // While the table loads the menu is off, and so is the question.
    if (!menu || menu->isLoadingTable()) return false;
    askToLeave();
    return true;
}

}  // namespace

bool backKeyClicked() {
    stage::Scene* scene = stage::Director::shared().getRunningScene();
    if (!scene) return false;
    // Copies: closing a pop-up changes the scene's children.
    std::vector<stage::RefPtr<stage::Node>> children = scene->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->getTag() == CCBMyReader::kPopUpTag && closePopUp(it->get())) return true;
    }
    return !children.empty() && goBack(children.front().get());
}

void installBackKey() {
    stage::Keyboard::shared().setBackHandler([] { backKeyClicked(); });
}
