// The question dialog: buttons with and without call-backs, the call-back
// running before the dialog goes, every touch taken while it is open, and the
// label of the device's language.
#include <gtest/gtest.h>

#include "GameStage.h"
#include "frame/CCBMyReader.h"
#include "stage/application/Director.h"
#include "stage/nodes/Menu.h"
#include "widgets/quitChoose.h"

using namespace gametest;

namespace {

// Something under the dialog that would take touches, and the table's
// return-to-menu stand-in.
class Underneath : public stage::Layer {
public:
    // Returning true claims the touch. The count shows how many touches got past the dialog.
    bool onTouchBegan(stage::Touch&) override {
        ++touches;
        return true;
    }
    // Notes what the dialog handed over and whether it still had a parent at that moment, since
    // this cannot be told once the dialog has closed. The casts require the argument to be null or
    // a quitChoose.
    void homeClickCallback(stage::Ref* argument) {
        calledWith = argument;
        dialogStillThere =
            argument && static_cast<stage::Node*>(static_cast<quitChoose*>(argument))->getParent();
    }
    int touches = 0;
    stage::Ref* calledWith = nullptr;
    bool dialogStillThere = false;
};

class Dialog : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        game = std::make_unique<GameStage>(1136, 640, "zh");
        setVolume("effectVolume", 0.75);
        scene = stage::Scene::create();
        under = stage::RefPtr<Underneath>(new Underneath());
        // Without this the layer would get no touches at all, and a count of 0 would say nothing
        // about the dialog.
        under->setTouchEnabled(true);
        scene->addChild(under);
        stage::Director::shared().runWithScene(scene);
        dialog = dynamic_cast<quitChoose*>(CCBMyReader::showLayer(GetParam(), 0));
        game->frames(20);  // popped in
    }
    // Index 0 is the OK button and 1 is Cancel. A missing button throws instead of giving null.
    stage::MenuItemSprite* button(int index) {
        return findAll<stage::MenuItemSprite>(dialog).at(static_cast<size_t>(index));
    }

    std::unique_ptr<GameStage> game;
    stage::RefPtr<stage::Scene> scene;
    stage::RefPtr<Underneath> under;
    stage::RefPtr<quitChoose> dialog;
};

TEST_P(Dialog, WithoutCallBacksBothButtonsClickAndClose) {
    ASSERT_NE(dialog, nullptr);
    for (int index : {0, 1}) {
        // The first press closed the dialog, so the second button needs a new one.
        if (index == 1) {
            dialog = dynamic_cast<quitChoose*>(CCBMyReader::showLayer(GetParam(), 0));
            game->frames(20);
        }
        stage::AudioEngine::shared().clearRecord();
        game->tapNode(button(index));
        EXPECT_EQ(effectsPlayed("clickButton.ogg"), 1);
        // The fixture's reference keeps the closed dialog alive, so its parent can still be read.
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
    EXPECT_EQ(under->touches, 0);
}

TEST_P(Dialog, OkRunsTheCallBackWithTheDialogStillThere) {
    ASSERT_NE(dialog, nullptr);
    dialog->okCallback = quitChoose::callbackOf(&Underneath::homeClickCallback);
    dialog->callbackTarget = under;
    // The argument is passed on to the call-back as it is. Giving the dialog itself lets the
    // call-back look at its parent.
    dialog->callbackArgument = dialog;
    game->tapNode(button(0));
    EXPECT_EQ(under->calledWith, dialog.get());
    EXPECT_TRUE(under->dialogStillThere);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_P(Dialog, CancelWithoutItsCallBackLeavesTheOkOneUnused) {
    ASSERT_NE(dialog, nullptr);
    dialog->okCallback = quitChoose::callbackOf(&Underneath::homeClickCallback);
    dialog->callbackTarget = under;
    game->tapNode(button(1));
    EXPECT_EQ(under->calledWith, nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_P(Dialog, TouchesOutsideTheButtonsReachNothingUnderneath) {
    ASSERT_NE(dialog, nullptr);
    // A corner, the middle and the opposite corner of the 568 by 320 points that the stage spans.
    for (stage::Vec2 p : {stage::Vec2{5, 5}, stage::Vec2{284, 160}, stage::Vec2{560, 310}})
        game->driver().tap(p);
    EXPECT_EQ(under->touches, 0);
    // Once the dialog is closed, the tap that was held back before arrives underneath, so the
    // earlier 0 was the dialog's doing.
    dialog->cancelClick(nullptr);
    game->driver().tap({5, 5});
    EXPECT_EQ(under->touches, 1);
}

// Both scene files have a quitChoose as their root and must behave alike.
INSTANTIATE_TEST_SUITE_P(Files, Dialog, ::testing::Values("quitChoose.ccbi", "infoMessage.ccbi"));

TEST(DialogLanguage, TheEnglishLabelOnAnEnglishDevice) {
    for (const char* language : {"zh", "en"}) {
        // The stage is local to the loop, so it is gone before the next language starts. The node
        // is declared after it and is therefore released first.
        GameStage game(800, 480, language);
        stage::RefPtr<stage::Node> node = CCBMyReader::nodeFromAutoFile("quitChoose");
        auto* dialog = dynamic_cast<quitChoose*>(node.get());
        ASSERT_NE(dialog, nullptr);
        const bool english = std::string(language) == "en";
        EXPECT_EQ(dialog->bound<stage::Label>("info_zh")->isVisible(), !english) << language;
        EXPECT_EQ(dialog->bound<stage::Label>("info_en")->isVisible(), english) << language;
    }
}

}  // namespace
