// Rendered pictures: sprites where their position, anchor and scale put
// them, tints and cascading opacity, colour layers, clipping by a scroll
// view, the progress quad, the letterbox, and the PNG written to disk.
#include <SDL_image.h>

#include "StageFixture.h"
#include "stage/drawing/TextureCache.h"
#include "stage/internal/Renderer.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/LineChart.h"
#include "stage/nodes/ParticleSystem.h"
#include "stage/nodes/ProgressTimer.h"
#include "stage/nodes/ScrollView.h"
#include "stage/nodes/Sprite.h"

namespace stage::testing {
namespace {

// The blue of 80 is not black on purpose of the sums below: where something half clear lies over
// it, about 40 of that blue must show through.
constexpr Color4B kBackground{0, 0, 80, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

class RenderTest : public StageTest {
protected:
    // The base set-up runs first because it provides the scene used here. At -10 the background
    // lies under everything the tests add at the default order. The pictures must be on disk
    // before a test makes a sprite from them.
    void SetUp() override {
        StageTest::SetUp();
        scene->addChild(LayerColor::create(kBackground), -10);
        writeSolidPicture("red.png", 20, 20, kRed);
        writeSolidPicture("white.png", 10, 10, kWhite);
    }

    // Without a parent the sprite goes into the scene. The position is in the parent's own space,
    // so a scroll view's container or a moved node shifts it.
    RefPtr<Sprite> add(const std::string& file, Vec2 position, Node* parent = nullptr) {
        RefPtr<Sprite> sprite = Sprite::create(file);
        EXPECT_TRUE(sprite) << file;
        sprite->setPosition(position);
        (parent ? parent : scene.get())->addChild(sprite);
        return sprite;
    }

    // The colour at a design point (window and design are the same here).
    Color4B at(const Picture& picture, float x, float y) const {
        // Rows of the picture count down from the top while design points count up from the
        // bottom. In a picture 320 high, y = 0 is row 319 and y = 100 is row 219.
        return picture.at(static_cast<int>(x), 319 - static_cast<int>(y));
    }
};

TEST_F(RenderTest, SpritesLandWhereTheirPositionAnchorAndScalePutThem) {
    add("red.png", {100, 100});  // centred: 90..110
    RefPtr<Sprite> scaled = add("white.png", {200, 50});
    // The anchor moves the position from the picture's centre to its lower left corner, and the
    // 10-point picture grows to 30, all of it right of and above (200, 50).
    scaled->setAnchorPoint({0, 0});
    scaled->setScale(3);  // 200..230, 50..80
    driver->step();
    const Picture p = driver->readPicture();
    // The probes lie a point or two inside or outside an edge, so rounding at the edge itself
    // cannot decide the result.
    EXPECT_TRUE(near(at(p, 91, 91), kRed));
    EXPECT_TRUE(near(at(p, 109, 109), kRed));
    EXPECT_TRUE(near(at(p, 88, 100), kBackground));
    EXPECT_TRUE(near(at(p, 100, 112), kBackground));
    EXPECT_TRUE(near(at(p, 201, 51), kWhite));
    EXPECT_TRUE(near(at(p, 228, 78), kWhite));
    EXPECT_TRUE(near(at(p, 232, 60), kBackground));
}

// A picture read from a file keeps one copy, the renderer's, once drawn; a
// new renderer reads the file again. Pixels made in memory are kept.
TEST_F(RenderTest, DrawnFilePicturesKeepOnlyTheRenderersCopy) {
    // The check after drawing relies on the sprite added by name using this same cached texture.
    RefPtr<Texture2D> picture = Director::shared().getTextureCache().addImage("red.png");
    ASSERT_TRUE(picture);
    // This picture has no file to be read from again, so dropping its pixels would lose it with
    // the renderer.
    RefPtr<Texture2D> made = Texture2D::createFromSurface(
        SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32), 1);
    ASSERT_TRUE(made);
    EXPECT_TRUE(picture->holdsPixels());
    add("red.png", {100, 100});
    scene->addChild(Sprite::createWithTexture(made));
    driver->step();
    EXPECT_FALSE(picture->holdsPixels());
    EXPECT_TRUE(made->holdsPixels());

    reopenDriver();
    ASSERT_TRUE(driver->isOpen());
    // The sprite is made from the texture kept across the reopening, not from the file's name. Red
    // on the screen therefore means the texture object itself got its pixels back.
    RefPtr<Sprite> again = Sprite::createWithTexture(picture);
    again->setPosition({100, 100});
    scene->addChild(again);
    driver->step();
    EXPECT_TRUE(near(at(driver->readPicture(), 100, 100), kRed));
    EXPECT_FALSE(picture->holdsPixels());
}

// Pictures decoded ahead on worker threads are the same pictures; a missing
// one is left out, one named twice decoded once, and one never asked for is
// freed with the cache.
TEST_F(RenderTest, PicturesDecodedAheadDrawAsTheFilesDo) {
    TextureCache& textures = Director::shared().getTextureCache();
    // Start from an empty cache, or textures loaded earlier would enter the count checked below.
    textures.removeAllTextures();
    writeSolidPicture("ahead.png", 16, 8, kWhite);
    textures.decodeAhead({"red.png", "ahead.png", "missing.png", "red.png", "white.png"});
    Texture2D* red = textures.addImage("red.png");
    Texture2D* ahead = textures.addImage("ahead.png");
    ASSERT_TRUE(red && ahead);
    // Unequal sides tell width from height, and this picture from the square ones.
    EXPECT_EQ(ahead->getPixelsWide(), 16);
    EXPECT_EQ(ahead->getPixelsHigh(), 8);
    // Decoding ahead does not count as loading: white.png was decoded but not asked for, so only
    // the two textures fetched by addImage are counted.
    EXPECT_EQ(textures.getTextureCount(), 2u);
    add("red.png", {100, 100});
    add("ahead.png", {200, 100});
    driver->step();
    const Picture p = driver->readPicture();
    EXPECT_TRUE(near(at(p, 100, 100), kRed));
    EXPECT_TRUE(near(at(p, 200, 100), kWhite));
    textures.removeAllTextures();  // white.png's pixels were never taken
}

TEST_F(RenderTest, TintsMultiplyAndOpacityCascadesToChildren) {
    RefPtr<Sprite> tinted = add("white.png", {50, 50});
    // A tint multiplies each channel, so white turns into the tint itself: 255 * 200 / 255 = 200
    // for green and 0 for the others.
    tinted->setColor({0, 200, 0});
    RefPtr<Node> panel = Node::create();
    panel->setOpacity(128);
    scene->addChild(panel);
    add("white.png", {150, 50}, panel);
    RefPtr<Node> opaque = Node::create();
    opaque->setOpacity(128);
    // With cascading off the node's 128 stays its own, and the child is drawn at full opacity.
    opaque->setCascadeOpacityEnabled(false);
    scene->addChild(opaque);
    add("white.png", {250, 50}, opaque);
    driver->step();
    const Picture p = driver->readPicture();
    EXPECT_TRUE(near(at(p, 50, 50), {0, 200, 0, 255})) << describe(at(p, 50, 50));
    // White at 128 of 255 gives about 128 in each channel, and the background adds 80 * 127 / 255,
    // about 40, to the blue. The tolerance of 4 takes up the rounding.
    EXPECT_TRUE(near(at(p, 150, 50), {128, 128, 167, 255}, 4)) << describe(at(p, 150, 50));
    EXPECT_TRUE(near(at(p, 250, 50), kWhite)) << describe(at(p, 250, 50));
}

TEST_F(RenderTest, ChildrenBelowZeroAreDrawnUnderTheirParent) {
    RefPtr<Sprite> parent = add("red.png", {100, 100});
    RefPtr<Sprite> under = Sprite::create("white.png");
    // Child positions count from the parent's lower left corner, so (10, 10) is the middle of the
    // 20-point parent and all three pictures overlap at (100, 100).
    under->setPosition(10, 10);
    parent->addChild(under, -1);
    RefPtr<Sprite> over = Sprite::create("white.png");
    over->setPosition(10, 10);
    over->setColor({0, 0, 255});
    parent->addChild(over, 1);
    driver->step();
    EXPECT_TRUE(near(at(driver->readPicture(), 100, 100), {0, 0, 255, 255}));
    // With the blue child hidden, red must show and not white; this is what proves that the child
    // at -1 lies beneath the parent.
    over->setVisible(false);
    driver->step();
    EXPECT_TRUE(near(at(driver->readPicture(), 100, 100), kRed));
}

TEST_F(RenderTest, AScrollViewClipsItsContentToTheView) {
    RefPtr<ScrollView> view = ScrollView::create({40, 40});
    view->setPosition(100, 100);
    view->setContentSize({200, 200});
    scene->addChild(view);
    // Content belongs in the container, which the view moves and clips. Scaled to 200 points, the
    // picture would cover 100..300, while the view shows only 100..140.
    RefPtr<Sprite> big = add("red.png", {0, 0}, view->getContainer());
    big->setAnchorPoint({0, 0});
    big->setScale(10);
    driver->step();
    Picture p = driver->readPicture();
    EXPECT_TRUE(near(at(p, 120, 120), kRed));
    EXPECT_TRUE(near(at(p, 145, 120), kBackground));
    EXPECT_TRUE(near(at(p, 120, 95), kBackground));
    view->setClippingToBounds(false);
    driver->step();
    p = driver->readPicture();
    // The same point was background while clipping was on, so the content was there and only the
    // clip hid it.
    EXPECT_TRUE(near(at(p, 145, 120), kRed));
}

TEST_F(RenderTest, TheProgressQuadShowsThePartTheGeometrySays) {
    RefPtr<Sprite> bar = Sprite::create("white.png");
    RefPtr<ProgressTimer> progress = ProgressTimer::create(bar);
    progress->setAnchorPoint({0, 0});
    progress->setPosition(100, 100);
    progress->setScale(10);  // 100..200, 100..200
    scene->addChild(progress);
    progress->setPercentage(50);
    driver->step();
    Picture p = driver->readPicture();
    // Half of the 100-point width is filled from the left, so the edge runs at x = 150 between
    // these two probes.
    EXPECT_TRUE(near(at(p, 140, 150), kWhite));
    EXPECT_TRUE(near(at(p, 160, 150), kBackground));
    // A quad of the caller's own: the upper half only.
    progress->setQuad({ProgressVertex{{0, 5}, {0, 0.5f}}, ProgressVertex{{10, 5}, {1, 0.5f}},
                       ProgressVertex{{0, 10}, {0, 1}}, ProgressVertex{{10, 10}, {1, 1}}});
    driver->step();
    p = driver->readPicture();
    // The vertices are in the picture's own points: y from 5 to 10 at scale 10 is 150..200. This
    // probe lies right of the old edge at 150, so the new quad has replaced the half set by the
    // percentage.
    EXPECT_TRUE(near(at(p, 180, 180), kWhite));
    EXPECT_TRUE(near(at(p, 140, 120), kBackground));
    progress->setPercentage(150);
    EXPECT_EQ(progress->getPercentage(), 100);
}

TEST_F(RenderTest, ASparkleEmitsAndDrawsItsParticles) {
    RefPtr<ParticleSystem> sparkle = ParticleSystem::create("white.png", 20, 0.5f, 40);
    sparkle->setPosition(240, 160);
    scene->addChild(sparkle);
    driver->stepFrames(30);
    EXPECT_GT(sparkle->getParticleCount(), 10);
    EXPECT_LE(sparkle->getParticleCount(), 20);
    // The background takes a call of its own, so more than one shows that the particles were drawn
    // too.
    EXPECT_GT(Director::shared().getRenderer()->getDrawCalls(), 1);
    sparkle->stopSystem();
    // Stopping ends the emission but leaves living particles to run out; 31 frames, just over half
    // a second, must outlast the last of them.
    driver->stepFrames(31);
    EXPECT_EQ(sparkle->getParticleCount(), 0);
}

// Upright pictures of one texture gathered into one geometry call (as on a
// GPU) draw the same picture as one copy each: in place, mirrored, tinted,
// faded, clipped, and in their order among other textures and fills.
TEST_F(RenderTest, GatheredPicturesDrawAsTheirCopiesDo) {
    // Red rises with x and green with y, so a shifted or mirrored copy differs in colour. The
    // largest value, 15 * 16 = 240, still fits a byte.
    writePicture("ramp.png", 16, 16, [](int x, int y) {
        return Color4B{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90,
                       255};
    });
    // Every fourth sprite breaks the run of one texture. Those are 40 points wide and overlap
    // their neighbours: the one at 120 covers 100..140, the one before it 78..102, so a wrong
    // order would show at 100..102.
    for (int i = 0; i < 12; ++i) {
        RefPtr<Sprite> sprite = add(i % 4 == 3 ? "red.png" : "ramp.png", {30.0f + 30 * i, 60});
        sprite->setScale(i % 2 ? 2.0f : 1.5f);
        sprite->setFlipX(i % 3 == 1);
        sprite->setFlipY(i % 5 == 2);
        // Tint and opacity fall with i to 90 and 123 at i = 11. With more than 18 sprites the tint
        // would drop below zero and wrap round in the byte.
        sprite->setColor({255, static_cast<std::uint8_t>(255 - 15 * i), 200});
        sprite->setOpacity(static_cast<std::uint8_t>(255 - 12 * i));
    }
    scene->addChild(LayerColor::create({0, 200, 0, 120}, 100, 30));
    RefPtr<ScrollView> view = ScrollView::create({120, 40});
    view->setPosition({40, 140});
    scene->addChild(view);
    // Each picture is 48 points wide but only 40 from the next, so they overlap. At 48 high in a
    // view of 40 they are also cut above and below, and the first and last at the sides.
    for (int i = 0; i < 4; ++i)
        add("ramp.png", {10.0f + 40 * i, 20}, view->getContainer())->setScale(3);

    Renderer& renderer = *Director::shared().getRenderer();
    renderer.setBatching(false);
    driver->step();
    const Picture copies = driver->readPicture();
    // Read the count before the next frame is drawn, since the later reading must be that of the
    // gathered frame.
    const int copyCalls = renderer.getDrawCalls();
    renderer.setBatching(true);
    driver->step();
    const Picture gathered = driver->readPicture();
    renderer.setBatching(false);

    EXPECT_LT(renderer.getDrawCalls(), copyCalls);
    // The software renderer samples a scaled picture's geometry up to a texel
    // (one step of the ramp, 16) away from its copy; anything misplaced,
    // untinted, unfaded or out of order differs by far more.
    int differing = 0;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 480; ++x)
            differing += near(copies.at(x, y), gathered.at(x, y), 20) ? 0 : 1;
    }
    // A single total keeps a failure to one message instead of one for each of up to 153,600
    // pixels.
    EXPECT_EQ(differing, 0);
}

// Pictures without a clear pixel are drawn without blending when unfaded:
// what shows must be what blending would show, a clear pixel included.
TEST_F(RenderTest, OpaquePicturesCoverWhatIsUnderThemAsBlendingWould) {
    // The clear pixels are white underneath, so copying them without blending would show white
    // where the background belongs. An even side has no single middle pixel, hence the hole of 2
    // by 2.
    writePicture("holed.png", 20, 20, [](int x, int y) {
        const bool middle = (x == 9 || x == 10) && (y == 9 || y == 10);
        return middle ? Color4B{255, 255, 255, 0} : kRed;
    });
    RefPtr<Sprite> solid = add("red.png", {50, 50});
    // Same texture as the solid sprite, but the opacity means it has to be blended although no
    // pixel of the picture is clear.
    RefPtr<Sprite> faded = add("red.png", {100, 50});
    faded->setOpacity(128);
    RefPtr<Sprite> holed = add("holed.png", {150, 50});
    driver->step();
    EXPECT_TRUE(solid->getTexture()->isOpaque());
    EXPECT_FALSE(holed->getTexture()->isOpaque());
    const Picture p = driver->readPicture();
    EXPECT_TRUE(near(at(p, 50, 50), kRed)) << describe(at(p, 50, 50));
    EXPECT_TRUE(near(at(p, 100, 50), {128, 0, 40, 255}, 4)) << describe(at(p, 100, 50));
    EXPECT_TRUE(near(at(p, 150, 50), kBackground)) << describe(at(p, 150, 50));
    EXPECT_TRUE(near(at(p, 145, 50), kRed)) << describe(at(p, 145, 50));
}

// Values rise from the chart's lower left corner to its upper right, in the
// node's colour; a flat series runs across the middle.
TEST_F(RenderTest, ALineChartJoinsItsValuesAcrossItsSize) {
    RefPtr<LineChart> rising = LineChart::create({100, 50}, 3);
    rising->setPosition({100, 100});
    rising->setColor({255, 0, 0});
    // The middle value lies halfway between the others: (250 + 500) / 1500 = 0.5, so the line
    // passes through (150, 125), the centre of the chart.
    rising->setValues({-500, 250, 1000});
    scene->addChild(rising);
    RefPtr<LineChart> flat = LineChart::create({100, 50}, 3);
    flat->setPosition({300, 100});
    flat->setColor({255, 255, 255});
    // Equal values leave a range of zero, which cannot be scaled; the line goes at half the
    // height, 100 + 25 = 125.
    flat->setValues({7, 7});
    scene->addChild(flat);
    RefPtr<LineChart> single = LineChart::create({100, 50}, 3);
    single->setPosition({300, 200});
    single->setColor({255, 255, 255});
    single->setValues({7});
    scene->addChild(single);
    driver->step();
    const Picture p = driver->readPicture();
    EXPECT_TRUE(near(at(p, 102, 101), kRed, 40));
    EXPECT_TRUE(near(at(p, 150, 125), kRed, 40));
    EXPECT_TRUE(near(at(p, 197, 148), kRed, 40));
    // The other two corners stay empty, which a chart drawn upside down would not leave so.
    EXPECT_TRUE(near(at(p, 102, 147), kBackground));
    EXPECT_TRUE(near(at(p, 197, 102), kBackground));
    EXPECT_TRUE(near(at(p, 350, 125), kWhite, 40));
    EXPECT_TRUE(near(at(p, 350, 140), kBackground));
    // The probe is the middle of the third chart, where a flat line would have run.
    EXPECT_TRUE(near(at(p, 350, 225), kBackground)) << "one value draws nothing";
}

TEST_F(RenderTest, TheSavedPngHoldsThePictureDrawn) {
    add("red.png", {100, 100});
    driver->step();
    const std::string path = bundle + "/frame.png";
    ASSERT_TRUE(driver->savePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the pixel
    // reader below depends on. The conversion makes a new surface, so the loaded one can be freed
    // at once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, 480);
    ASSERT_EQ(rgba->h, 320);
    auto pixel = [rgba](int x, int y) {
        // Rows are pitch bytes apart, which may be more than four times the width.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    // These are rows of the file, counted from the top: design y = 100 is row 319 - 100 = 219.
    EXPECT_TRUE(near(pixel(100, 219), kRed));
    EXPECT_TRUE(near(pixel(10, 10), kBackground));
    SDL_FreeSurface(rgba);
}

class LetterboxTest : public StageTest {
protected:
    // The window is 4:3 and the 480 x 320 design 3:2, so the width decides the scale and the bands
    // fall above and below.
    DriverOptions driverOptions() const override { return {1024, 768, true, false, "test"}; }
};

TEST_F(LetterboxTest, TheDesignAreaIsCentredBetweenBlackBands) {
    scene->addChild(LayerColor::create(kBackground));
    driver->step();
    const Picture p = driver->readPicture();
    // The scale is 1024 / 480, about 2.13, which makes the design 682.67 pixels high. Half of the
    // remaining 85.33 is 42.67, cut to 42; the probes keep clear of the row shared by band and
    // picture.
    const int band = static_cast<int>((768 - 320 * 1024.0 / 480) / 2);  // 42
    EXPECT_TRUE(near(p.at(512, band - 2), {0, 0, 0, 255}));
    EXPECT_TRUE(near(p.at(512, band + 2), kBackground));
    EXPECT_TRUE(near(p.at(512, 768 - band - 2), kBackground))
        << describe(p.at(512, 768 - band - 2));
    EXPECT_TRUE(near(p.at(512, 768 - band + 1), {0, 0, 0, 255}));
    const Vec2 centre = driver->pixelToDesign(512, 384);
    EXPECT_NEAR(centre.x, 240, 1e-3);
    EXPECT_NEAR(centre.y, 160, 1e-3);
}

}  // namespace
}  // namespace stage::testing
