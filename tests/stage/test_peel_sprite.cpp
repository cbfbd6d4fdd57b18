// A peeled picture as drawn: only the back without a fold; the face, upright
// and in its place, on the side the fold faces, the back on the other; a
// corner fold showing a corner of face; the shadow darkest at the fold.
#include "StageFixture.h"
#include "stage/drawing/TextureCache.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/PeelSprite.h"

namespace stage::testing {
namespace {

constexpr Color4B kBackground{0, 0, 80, 255};
constexpr Color4B kGreen{0, 200, 0, 255};
constexpr Color4B kYellow{250, 220, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class PeelTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene->addChild(LayerColor::create(kBackground), -10);
        // The face: green on its left half, yellow on its right.
        writePicture("face.png", 40, 40, [](int x, int) { return x < 20 ? kGreen : kYellow; });
        writeSolidPicture("back.png", 40, 40, kBlue);
        peel = PeelSprite::create(frameOf("face.png").get(), frameOf("back.png").get());
        ASSERT_TRUE(peel);
        peel->setAnchorPoint({0, 0});
        peel->setPosition(100, 100);
        peel->setScale(2.5f);  // 100..200 each way
        peel->setShadowWidth(2);
        scene->addChild(peel);
    }

    static RefPtr<SpriteFrame> frameOf(const std::string& file) {
        Texture2D* texture = Director::shared().getTextureCache().addImage(file);
        return SpriteFrame::create(texture, {0, 0, 40, 40});
    }

    // The colour at content point (x, y) of the peel.
    Color4B at(float x, float y) {
        driver->step();
        const Picture picture = driver->readPicture();
        return picture.at(static_cast<int>(100 + x * 2.5f), 319 - static_cast<int>(100 + y * 2.5f));
    }

    RefPtr<PeelSprite> peel;
};

TEST_F(PeelTest, WithoutAFoldOnlyTheBackShows) {
    EXPECT_FALSE(peel->hasFold());
    EXPECT_TRUE(near(at(5, 20), kBlue));
    EXPECT_TRUE(near(at(35, 20), kBlue));
    peel->setFold({20, 20}, {0, 0});  // no direction: no fold
    EXPECT_TRUE(near(at(5, 20), kBlue));
}

TEST_F(PeelTest, TheFaceShowsUprightOnTheSideTheFoldFaces) {
    struct Case {
        float foldX;
        float towardsFace;
        Vec2 point;
        Color4B expected;
    };
    const Case cases[] = {
        {30, -1, {5, 20}, kGreen},    // face at the left, its own left half
        {30, -1, {24, 20}, kYellow},  // its right half, in place
        {30, -1, {36, 20}, kBlue},    // back beyond the fold
        {10, 1, {5, 20}, kBlue},      // folded the other way
        {10, 1, {30, 20}, kYellow},
    };
    for (const Case& c : cases) {
        peel->setFold({c.foldX, 0}, {c.towardsFace, 0});
        EXPECT_TRUE(near(at(c.point.x, c.point.y), c.expected, 40)) << c.foldX << " " << c.point.x;
    }
}

TEST_F(PeelTest, ACornerFoldShowsACornerOfFace) {
    peel->setFold({10, 10}, {-1, -1});
    EXPECT_TRUE(near(at(3, 3), kGreen, 40));
    EXPECT_TRUE(near(at(12, 12), kBlue, 40));
    EXPECT_TRUE(near(at(3, 35), kBlue, 40));
    peel->clearFold();
    EXPECT_TRUE(near(at(3, 3), kBlue));
}

TEST_F(PeelTest, TheShadowIsDarkestAtTheFold) {
    peel->setShadowWidth(12);
    peel->setFold({38, 0}, {-1, 0});
    // All on the face's yellow half.
    const Color4B nearFold = at(37, 20), further = at(32, 20), beyond = at(23, 20);
    EXPECT_LT(nearFold.r, further.r);
    EXPECT_LT(further.r, beyond.r);
    EXPECT_TRUE(near(beyond, kYellow, 40));
}

}  // namespace
}  // namespace stage::testing
