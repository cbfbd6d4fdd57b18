// The director and the driver: scene replacement at the next frame, the
// 0.5 s fade through black with the old scene leaving at its middle, touches
// held back meanwhile, stopping and starting the frame loop, the host's exit
// request, and the application's life-cycle calls.
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/application/Application.h"
#include "stage/base/ExitRequest.h"
#include "stage/drawing/TextureCache.h"
#include "stage/internal/Snapshot.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/Sprite.h"
#include "stage/nodes/TransitionFade.h"

namespace stage::testing {
namespace {

// A scene that notes when it enters and leaves.
struct JournalScene : Scene {
    // The journal is held by reference, so the vector must outlive the scene, which writes to it
    // again on leaving.
    JournalScene(std::string name, std::vector<std::string>& journal)
        : name(std::move(name)), journal(journal) {}
    void onEnter() override {
        // The base call comes first, so a note is made only once the base class has done its part;
        // onExit keeps the same order.
        Scene::onEnter();
        journal.push_back(name + " enter");
    }
    void onExit() override {
        Scene::onExit();
        journal.push_back(name + " exit");
    }
    std::string name;
    std::vector<std::string>& journal;
};

class DirectorTest : public StageTest {
protected:
    RefPtr<JournalScene> make(const std::string& name) {
        return RefPtr<JournalScene>(new JournalScene(name, journal));
    }
    Director& director = Director::shared();
    // One list shared by the scenes from make(), so the order of entries across two scenes can be
    // checked.
    std::vector<std::string> journal;
};

TEST_F(DirectorTest, AReplacedSceneChangesAtTheStartOfTheNextFrame) {
    RefPtr<JournalScene> next = make("next");
    director.replaceScene(next);
    // replaceScene only queues the change: until a frame begins, the old scene is still the
    // running one.
    EXPECT_EQ(director.getRunningScene(), scene.get());
    driver->step();
    EXPECT_EQ(director.getRunningScene(), next.get());
    EXPECT_FALSE(scene->isRunning());
    // The fixture's own scene keeps no journal, so its exit leaves no entry here.
    EXPECT_EQ(journal, std::vector<std::string>{"next enter"});
}

TEST_F(DirectorTest, TheFadeSwapsScenesAtItsMiddleAndEndsAfterHalfASecond) {
    RefPtr<JournalScene> first = make("first");
    director.replaceScene(first);
    driver->step();
    // Drops "first enter", so the later comparison sees only what the fade caused.
    journal.clear();
    RefPtr<JournalScene> second = make("second");
    int secondTicks = 0;
    // Scheduled before the scene has entered; the count later shows from when its ticks run.
    second->schedule("tick", [&](float) { ++secondTicks; });
    director.replaceScene(TransitionFade::create(0.5f, second));
    driver->step();  // the transition starts; the old scene still shows
    EXPECT_TRUE(first->isRunning());
    EXPECT_NE(director.getRunningScene(), second.get());
    // With the starting step this makes 15 frames, which at 60 a second is 0.25 s, half of the
    // fade. The exact comparison below also fixes the order: the old scene leaves before the new
    // one enters.
    driver->stepFrames(14);  // 0.25 s into the fade
    EXPECT_EQ(journal, (std::vector<std::string>{"first exit", "second enter"}));
    // 15 + 15 = 30 frames, or 0.5 s: the transition has handed over to the second scene itself.
    driver->stepFrames(15);
    EXPECT_EQ(director.getRunningScene(), second.get());
    EXPECT_GT(secondTicks, 0);
    // The scene ticks from the middle on, about 15 frames. Ticking from the start of the fade
    // would give about 30 and fail here.
    EXPECT_LT(secondTicks, 17);
}

// Once the old scene has gone, the pictures only it showed go too; those the
// new scene shows stay. With a fade that happens at its middle.
TEST_F(DirectorTest, PicturesOnlyTheLeavingSceneShowedGoWithIt) {
    for (const char* file : {"menu.png", "table.png", "shared.png"})
        writeSolidPicture(file, 4, 4, {255, 0, 0, 255});
    // The test keeps no pointer to these scenes or their sprites, so a picture's use ends when the
    // director lets the scene go.
    const auto sceneShowing = [](std::initializer_list<const char*> files) {
        RefPtr<Scene> made = Scene::create();
        for (const char* file : files) made->addChild(Sprite::create(file));
        return made;
    };
    TextureCache& textures = director.getTextureCache();
    director.replaceScene(sceneShowing({"menu.png", "shared.png"}));
    driver->step();
    director.replaceScene(sceneShowing({"table.png", "shared.png"}));
    driver->step();
    EXPECT_EQ(textures.textureForKey("menu.png"), nullptr);
    EXPECT_NE(textures.textureForKey("table.png"), nullptr);
    EXPECT_NE(textures.textureForKey("shared.png"), nullptr);

    // menu.png was dropped above, so making this sprite loads it again. It must then survive the
    // release at the middle of the fade.
    director.replaceScene(TransitionFade::create(0.5f, sceneShowing({"menu.png"})));
    // Frame 5 lies before the middle at frame 15; the further 25 bring the fade to its end at
    // frame 30.
    driver->stepFrames(5);
    EXPECT_NE(textures.textureForKey("table.png"), nullptr);  // still shown
    driver->stepFrames(25);
    EXPECT_EQ(textures.textureForKey("table.png"), nullptr);
    EXPECT_EQ(textures.textureForKey("shared.png"), nullptr);
    EXPECT_NE(textures.textureForKey("menu.png"), nullptr);
}

TEST_F(DirectorTest, TheFadeGoesThroughBlack) {
    scene->addChild(LayerColor::create({255, 255, 255, 255}));
    RefPtr<Scene> next = Scene::create();
    next->addChild(LayerColor::create({0, 255, 0, 255}));
    director.replaceScene(TransitionFade::create(0.5f, next));
    // 8 of 30 frames is a little over half of the way to the black middle, so white at 255 falls
    // to about 120 if it darkens evenly, well inside 50 to 200.
    driver->stepFrames(8);  // a quarter of the way: white going dark
    Color4B c = driver->readPicture().at(240, 160);
    EXPECT_LT(c.r, 200);
    EXPECT_GT(c.r, 50);
    // 8 + 7 = 15 frames. Near the middle one frame changes the level by about 255 / 15 = 17, so
    // the tolerance of 20 allows for being one frame off.
    driver->stepFrames(7);  // the middle: black
    EXPECT_TRUE(near(driver->readPicture().at(240, 160), {0, 0, 0, 255}, 20));
    driver->stepFrames(16);
    EXPECT_TRUE(near(driver->readPicture().at(240, 160), {0, 255, 0, 255}));
}

// A scene change that holds the leaving scene's picture first lets go of the
// pixels of every sheet before the next scene is read; the fade shows the
// same frames as when it drew the leaving scene itself.
TEST_F(DirectorTest, TheFadeShowsAHeldPictureOfTheLeavingSceneWhoseSheetsAreGone) {
    writePicture("table.png", 64, 48, [](int x, int y) {
        return Color4B{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 90, 255};
    });
    writeSolidPicture("menu.png", 8, 8, {0, 0, 255, 255});
    const auto table = [] {
        RefPtr<Scene> made = Scene::create();
        made->addChild(LayerColor::create({40, 120, 60, 255}));
        RefPtr<Sprite> upright = Sprite::create("table.png");
        upright->setPosition({100, 200});
        made->addChild(upright);
        RefPtr<Sprite> turned = Sprite::create("table.png");
        turned->setPosition({300, 120});
        turned->setRotation(30);
        turned->setScale(1.5f);
        turned->setOpacity(180);
        made->addChild(turned);
        return made;
    };
    const auto menu = [] {
        RefPtr<Scene> made = Scene::create();
        made->addChild(Sprite::create("menu.png"));
        return made;
    };
    TextureCache& textures = director.getTextureCache();
    // The leaving scene drawn itself, frame by frame.
    director.replaceScene(table());
    driver->step();
    std::vector<std::vector<std::uint32_t>> drawnLive;
    director.replaceScene(TransitionFade::create(0.5f, menu()));
    for (int frame = 0; frame < 14; ++frame) {
        if (auto* fade = dynamic_cast<TransitionFade*>(director.getRunningScene());
            fade && fade->wantsOutPicture())
            fade->setOutPicture(nullptr);
        driver->step();
        drawnLive.push_back(driver->readPicture().pixels);
    }
    driver->stepFrames(20);

    director.replaceScene(table());
    driver->step();
    Texture2D* sheet = textures.textureForKey("table.png");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isLoaded());
    director.holdRunningScenePicture();
    EXPECT_FALSE(sheet->isLoaded());
    director.replaceScene(TransitionFade::create(0.5f, menu()));
    for (int frame = 0; frame < 14; ++frame) {
        driver->step();
        auto* fade = dynamic_cast<TransitionFade*>(director.getRunningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_TRUE(fade->showsOutPicture());
        EXPECT_EQ(textures.textureForKey("table.png"), sheet);  // kept until the scene leaves
        EXPECT_FALSE(sheet->isLoaded()) << "frame " << frame;
        EXPECT_TRUE(driver->readPicture().pixels == drawnLive[frame]) << "frame " << frame;
    }
    driver->stepFrames(2);  // the middle: the old scene and its sheet have gone
    EXPECT_EQ(textures.textureForKey("table.png"), nullptr);
}

// A fade given no held picture takes one on its first frame; a picture held
// for a change that does not come goes, and the scene reads its sheets again.
TEST_F(DirectorTest, AHeldPictureGoesWithTheNextFrameWhenNoFadeTakesIt) {
    writeSolidPicture("table.png", 16, 16, {255, 0, 0, 255});
    RefPtr<Sprite> sprite = Sprite::create("table.png");
    sprite->setPosition({240, 160});
    scene->addChild(sprite);
    driver->step();
    const std::vector<std::uint32_t> before = driver->readPicture().pixels;
    director.holdRunningScenePicture();
    driver->step();
    EXPECT_TRUE(driver->readPicture().pixels == before);
    EXPECT_TRUE(sprite->getTexture()->isLoaded());

    director.replaceScene(TransitionFade::create(0.5f, Scene::create()));
    driver->step();
    auto* fade = dynamic_cast<TransitionFade*>(director.getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->showsOutPicture());
    EXPECT_TRUE(near(driver->readPicture().at(240, 160), {255, 0, 0, 255}, 20));
}

TEST_F(DirectorTest, TouchesAreHeldBackDuringTheFade) {
    struct Claimer : Layer {
        int began = 0;
        bool onTouchBegan(Touch&) override {
            ++began;
            return true;
        }
    };
    RefPtr<Scene> next = Scene::create();
    RefPtr<Claimer> layer(new Claimer());
    layer->setTouchEnabled(true);
    next->addChild(layer);
    director.replaceScene(TransitionFade::create(0.5f, next));
    // Frame 20 is past the middle, so the new scene has already entered. The tap is therefore
    // refused because of the fade, not because the layer is absent.
    driver->stepFrames(20);
    driver->tap({10, 10});
    EXPECT_EQ(layer->began, 0);
    // 32 frames in all, past the 30 of the fade, so the same tap now arrives.
    driver->stepFrames(12);
    driver->tap({10, 10});
    EXPECT_EQ(layer->began, 1);
}

TEST_F(DirectorTest, AStoppedLoopNeitherUpdatesNorDraws) {
    int ticks = 0;
    scene->schedule("tick", [&](float) { ++ticks; });
    director.stopAnimation();
    driver->stepFrames(10);
    EXPECT_EQ(ticks, 0);
    // Zero is right only because no frame has run earlier in this test.
    EXPECT_EQ(director.getTotalFrames(), 0u);
    director.startAnimation();
    driver->stepFrames(10);
    // Exactly 10: the frames passed over while stopped are not made up afterwards.
    EXPECT_EQ(ticks, 10);
}

TEST_F(DirectorTest, TheHostsExitRequestEndsTheMainLoop) {
    int frames = 0;
    scene->schedule("tick", [&](float) {
        // The request comes from inside the fifth frame, and the count of 5 below shows that no
        // other tick follows it.
        if (++frames == 5) requestExit();
    });
    EXPECT_EQ(driver->runMainLoop(1000), 0);
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(director.isEnded());
}

TEST_F(DirectorTest, TheApplicationHearsItsLifeCycle) {
    struct Game : Application {
        std::vector<std::string> calls;
        bool applicationDidFinishLaunching() override {
            calls.push_back("launch");
            setAnimationInterval(1.0 / 30);
            return true;
        }
        void applicationDidEnterBackground() override { calls.push_back("background"); }
        void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    } game;
    // Constructing the object is enough to make it the shared application; launch comes later.
    EXPECT_EQ(Application::shared(), &game);
    EXPECT_TRUE(driver->launch(game));
    driver->enterBackground();
    driver->enterForeground();
    EXPECT_EQ(game.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30);
    // The director is a shared object, so the 1/30 set by the game is put back rather than left on
    // it.
    director.setAnimationInterval(1.0 / 60);
}

}  // namespace
}  // namespace stage::testing
