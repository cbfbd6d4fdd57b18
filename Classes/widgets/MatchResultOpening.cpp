/*
 * Picks sound and scene from the outcome, then opens the result in a fixed order. The sound comes
 * first and does not depend on the scene loading; handing over the outcome, centring and dimming
 * follow only if the root is a MatchResultView.
 */
#include "widgets/MatchResultOpening.h"

#include <cstdint>

#include "audio/PokerAudio.h"
#include "control/DataFiles.h"
#include "frame/CCBMyReader.h"
#include "stage/actions/IntervalActions.h"
#include "stage/application/Director.h"
#include "stage/nodes/Layer.h"

namespace {

constexpr char kWonSound[] = "win_0.ogg";
constexpr char kLostSound[] = "gameOver.ogg";
constexpr char kWonScene[] = "achieveAction.ccbi";
constexpr char kLastLevelWonScene[] = "gameWin.ccbi";
constexpr char kLostScene[] = "gameOverAction.ccbi";
// The dimming under the result: above the table, below the pop-up.
constexpr int kDimZOrder = 2;
constexpr std::uint8_t kDimOpacity = 128;
constexpr float kDimSeconds = 2.0f;

// A level at or above the current maximum counts as the last: with a maximum of 10, winning level
// 9 gives the ordinary scene and level 10 the final one.
const char* resultScene(bool won, int level) {
    if (!won) return kLostScene;
    return level < dataFiles::currentMaxLevel() ? kWonScene : kLastLevelWonScene;
}

void dimRunningScene() {
    stage::Scene* running = stage::Director::shared().getRunningScene();
    if (!running) return;
    auto dim = stage::LayerColor::create({0, 0, 0, kDimOpacity});
    running->addChild(dim, kDimZOrder);
    // Starts the fade from clear; the layer was created at its final opacity.
    dim->setOpacity(0);
    dim->runAction(stage::FadeTo::create(kDimSeconds, kDimOpacity));
}

}  // namespace

void showMatchResult(bool won, int level, int stars) {
    playerEffect(won ? kWonSound : kLostSound, false);
    stage::Node* root = CCBMyReader::showLayer(resultScene(won, level), 0);
    auto* result = dynamic_cast<MatchResultView*>(root);
    // The cast also gives null for a null root, so one test covers both failures.
    if (!result) return;
    result->takeResult(won, level, stars);
    const stage::Size window = stage::Director::shared().getWinSize();
    root->setPosition({window.width / 2, window.height / 2});
    dimRunningScene();
}
