// Frame lists of sprite sheets: parsing formats 2 and 3 and their faults, the
// sprite-frame cache, and sheet frames (plain, rotated, trimmed) drawn where
// and how they should be, and sheets that let go of their pixels when nothing
// shows them.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/base/Log.h"
#include "stage/drawing/FrameList.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/nodes/ProgressTimer.h"
#include "stage/nodes/Sprite.h"

namespace stage::testing {
namespace {

// Wraps ready-made frame entries in a complete list document. The strings go in unescaped, so a
// name holding "<" or "&" would break the XML. Empty `frames` gives an empty but well-formed
// dictionary, which the format 1 case below relies on to have nothing wrong but its format number.
std::string plist(int format, const std::string& texture, const std::string& frames) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>frames</key><dict>)" +
           frames + R"(</dict>
  <key>metadata</key><dict>
    <key>format</key><integer>)" +
           std::to_string(format) + R"(</integer>
    <key>textureFileName</key><string>)" +
           texture + R"(</string>
  </dict>
</dict></plist>)";
}

// Builds one entry with the format 2 keys; entries can be joined with + and passed to plist(). For
// a rotated frame `rect` still gives the upright width and height: "{{0,4},{4,2}}" with `rotated`
// true takes up 2 columns and 4 rows of the sheet. sourceColorRect is the same for each entry,
// whatever the frame, so no check here may depend on it.
std::string frame2(const std::string& name, const std::string& rect, bool rotated,
                   const std::string& offset, const std::string& source) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key><" +
           (rotated ? "true" : "false") +
           "/><key>sourceColorRect</key><string>{{0,0},{1,1}}</string><key>sourceSize</"
           "key><string>" +
           source + "</string></dict>";
}

// Width, height and the other numbers all differ, so a mix-up of two fields would show. The
// rectangle must come back as 30 x 20 although the frame is rotated: the parser reports the flag
// and leaves the swap of width and height to whoever uses the region.
TEST(FrameListParsing, ReadsFormatTwo) {
    std::string error;
    const auto list = parseFrameList(
        plist(2, "sheet.png", frame2("a.png", "{{2,4},{30,20}}", true, "{1.5,-2}", "{34,26}")),
        error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->format, 2);
    EXPECT_EQ(list->textureFileName, "sheet.png");
    ASSERT_EQ(list->frames.size(), 1u);
    const FrameListEntry& f = list->frames[0];
    EXPECT_EQ(f.name, "a.png");
    EXPECT_EQ(f.rect, Rect(2, 4, 30, 20));
    EXPECT_TRUE(f.rotated);
    EXPECT_EQ(f.offset, Vec2(1.5f, -2));
    EXPECT_EQ(f.originalSize, Size(34, 26));
}

// Format 3 names its keys differently, and the untrimmed size has to come from spriteSourceSize
// (10 x 11), not from spriteSize (8 x 9), which here equals the size of the texture rectangle.
TEST(FrameListParsing, ReadsFormatThree) {
    const std::string frames = R"(<key>b.png</key><dict>
        <key>aliases</key><array/>
        <key>spriteOffset</key><string>{0,1}</string>
        <key>spriteSize</key><string>{8,9}</string>
        <key>spriteSourceSize</key><string>{10,11}</string>
        <key>textureRect</key><string>{{5,6},{8,9}}</string>
        <key>textureRotated</key><false/>
    </dict>)";
    std::string error;
    const auto list = parseFrameList(plist(3, "s.png", frames), error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->frames.size(), 1u);
    EXPECT_EQ(list->frames[0].rect, Rect(5, 6, 8, 9));
    EXPECT_FALSE(list->frames[0].rotated);
    EXPECT_EQ(list->frames[0].offset, Vec2(0, 1));
    EXPECT_EQ(list->frames[0].originalSize, Size(10, 11));
}

// Each case gets past the checks of the ones before it: unclosed XML, a wrong root element, a
// format number that is not read, one frame whose rectangle lacks a number, and a list with a
// valid format but no frames.
TEST(FrameListParsing, FaultsAreReportedNotGuessed) {
    struct Case {
        std::string xml;
        // Just a part of the message is compared, so its wording may change as long as it still
        // names the cause, or for a bad entry the frame.
        std::string reasonPart;
    };
    const std::vector<Case> cases{
        {"<plist><dict>", "not XML"},
        {"<notplist/>", "no <plist><dict>"},
        {plist(1, "s.png", ""), "format 1"},
        {plist(2, "s.png", frame2("bad.png", "{{1,2},{3}}", false, "{0,0}", "{1,1}")), "bad.png"},
        {R"(<plist><dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)",
         "frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseFrameList(c.xml, error)) << c.xml;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
    }
}

// Spaces around numbers, signs and decimals are accepted; a third number in a point or a letter in
// place of a number makes the whole result empty instead of giving a partly filled value.
TEST(FrameListParsing, PointsAndRectangles) {
    EXPECT_EQ(parsePlistPoint("{ -3 , 4.5 }"), Vec2(-3, 4.5f));
    EXPECT_EQ(parsePlistRect("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    EXPECT_FALSE(parsePlistPoint("{1,2,3}"));
    EXPECT_FALSE(parsePlistRect("{{1,x},{3,4}}"));
}

// A 4 x 2 picture with a different colour in each quarter, so that any turn or flip shows.
Color4B quarter(int x, int y) {
    // Row 0 is the top: red on the left, blue on the right, with green and white below them.
    // Nothing checks the range, and any y other than 0 counts as the bottom row, so callers first
    // shift sheet coordinates back to the picture's own.
    if (y == 0) return x < 2 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    return x < 2 ? Color4B{0, 255, 0, 255} : Color4B{255, 255, 255, 255};
}

// Gives each test a small sheet whose list is already loaded into the shared frame cache. place()
// puts a frame on the scene at ten times its size, the test draws a frame with the driver, and
// expectQuarters() compares the middle of each coloured quarter with quarter(). The same picture
// is stored both upright and rotated, so one set of expected colours serves for both. Tests that
// count textures rely on this sheet being the only one present when they begin.
class SheetTest : public StageTest {
protected:
    // The picture is written before the list is loaded, because the list names it and its frames
    // are checked against the picture's size.
    void SetUp() override {
        StageTest::SetUp();
        // Sheet 4 x 8: the picture as it is at (0, 0); turned a quarter clockwise
        // at (0, 4) (2 wide, 4 high); its right half alone at (2, 2), trimmed.
        writePicture("sheet.png", 4, 8, [](int x, int y) -> Color4B {
            // The upright copy fills rows 0 and 1 across the full width.
            if (y < 2) return quarter(x, y);
            // Columns 2 and 3 of rows 2 and 3 repeat the right half, blue above white; taking 2
            // from y brings it back to the picture's rows 0 and 1.
            if (y >= 2 && y < 4 && x >= 2) return quarter(x, y - 2);
            // Undoes the clockwise turn to find the source pixel. The upright top left (0, 0),
            // red, lands at sheet (1, 4), the top right of the turned region: y - 4 = 0 and 1 - x
            // = 0. The upright bottom right (3, 1), white, lands at (0, 7).
            if (y >= 4 && x < 2) return quarter(y - 4, 1 - x);
            return {0, 0, 0, 0};
        });
        loadSheet();
    }

    // Kept apart from SetUp() so that a test can start over after changing the list or the cache.
    // It writes the file anew each time, which also undoes a rewritten sheet.plist.
    void loadSheet() const {
        // The trimmed entry is a 2 x 2 region of a 6 x 4 original. The offset runs from the
        // original's centre to the region's centre with y upwards: (3, 2) + (1, -1) = (4, 1), so
        // the region covers 3..5 across and 0..2 up.
        writeFile("sheet.plist",
                  plist(2, "sheet.png",
                        frame2("up.png", "{{0,0},{4,2}}", false, "{0,0}", "{4,2}") +
                            frame2("turned.png", "{{0,4},{4,2}}", true, "{0,0}", "{4,2}") +
                            frame2("trimmed.png", "{{2,2},{2,2}}", false, "{1,-1}", "{6,4}")));
        // A failed ASSERT leaves just this helper. When SetUp() made the call, the test framework
        // then skips the test body; when a test body made it, the body carries on.
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"));
    }

    // At scale 10 each picture pixel covers a 10 x 10 block, so a 4 x 2 frame fills 40 x 20 and
    // can be sampled well away from its colour borders. Both the scene and the returned reference
    // hold the sprite, so taking it off the scene does not end it while the caller keeps the
    // reference.
    RefPtr<Sprite> place(const std::string& frame, Vec2 position) {
        RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName(frame);
        EXPECT_TRUE(sprite) << frame;
        sprite->setPosition(position);
        sprite->setScale(10);
        scene->addChild(sprite);
        return sprite;
    }

    // The four quarters of a 40 x 20 sprite centred at `centre` (design = pixels
    // here), mirrored as the flags say.
    void expectQuarters(const Picture& picture, Vec2 centre, bool mirroredX = false,
                        bool mirroredY = false) {
        const int x = static_cast<int>(centre.x);
        // Design y counts upwards and picture rows count downwards from the top of a 320 high
        // picture: a centre at y = 100 lies at row 220.
        const int y = 320 - static_cast<int>(centre.y);
        for (int qx : {0, 1}) {
            for (int qy : {0, 1}) {
                // Picks a corner pixel of the quarter expected at this place. With mirroredX the
                // left side (qx = 0) gives 0 != 1, so column 3 is taken and the right-hand colour
                // must appear on the left; the rows work the same way.
                const Color4B expected =
                    quarter((qx != mirroredX) ? 3 : 0, (qy != mirroredY) ? 1 : 0);
                // The middle of each 20 x 10 quarter. For a centre at (100, 100) the samples are
                // (90, 215), (110, 215), (90, 225) and (110, 225).
                const Color4B actual = picture.at(x - 10 + 20 * qx, y - 5 + 10 * qy);
                EXPECT_TRUE(near(actual, expected))
                    << "quarter " << qx << "," << qy << ": " << describe(actual);
            }
        }
    }

    // The next frame draws the plain sprite at (100, 100) and the rotated one at
    // (300, 100) the right way up.
    void expectUpAndTurnedDrawnUpright() {
        driver->step();
        const Picture picture = driver->readPicture();
        {
            // The inner block ends this trace before the second check, so a failure there is
            // labelled "rotated" alone.
            SCOPED_TRACE("plain");
            expectQuarters(picture, {100, 100});
        }
        SCOPED_TRACE("rotated");
        expectQuarters(picture, {300, 100});
    }
};

// The content size must be that of the upright picture, 4 x 2, although the region in the sheet is
// 2 wide and 4 high; layout would otherwise depend on how a sheet was packed.
TEST_F(SheetTest, PlainAndRotatedFramesShowThePictureUpright) {
    RefPtr<Sprite> up = place("up.png", {100, 100});
    RefPtr<Sprite> turned = place("turned.png", {300, 100});
    EXPECT_EQ(turned->getContentSize(), Size(4, 2));
    EXPECT_TRUE(turned->isTextureRectRotated());
    expectUpAndTurnedDrawnUpright();
}

// A flip has to act on the upright picture, not on the sheet's axes. If flipX were applied to the
// stored region of a rotated frame as it lies, the picture would come out upside down instead of
// mirrored left to right.
TEST_F(SheetTest, FlippedRotatedFramesMirrorLikePlainOnes) {
    for (auto [flipX, flipY] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        // The positions are used again in each round, so the sprites of the previous flip have to
        // go first.
        scene->removeAllChildren();
        for (RefPtr<Sprite> s : {place("up.png", {100, 100}), place("turned.png", {300, 100})}) {
            s->setFlipX(flipX);
            s->setFlipY(flipY);
        }
        driver->step();
        const Picture picture = driver->readPicture();
        SCOPED_TRACE(std::to_string(flipX) + std::to_string(flipY));
        expectQuarters(picture, {100, 100}, flipX, flipY);
        expectQuarters(picture, {300, 100}, flipX, flipY);
    }
}

// A half turn looks the same as mirroring both ways, so expectQuarters() can check it with both
// flags set: red moves from the top left to the bottom right.
TEST_F(SheetTest, RotatedFramesOnATurnedNodeAreDrawnAsTriangles) {
    RefPtr<Sprite> turned = place("turned.png", {240, 160});
    turned->setRotation(180);
    driver->step();
    expectQuarters(driver->readPicture(), {240, 160}, true, true);
}

// The two displays lie apart, covering 80..120 and 220..260 across, so the plain one can stay on
// the scene while the rotated one is checked.
TEST_F(SheetTest, AProgressDisplayOverARotatedFrameShowsItUpright) {
    {
        RefPtr<ProgressTimer> plain =
            ProgressTimer::create(Sprite::createWithSpriteFrameName("up.png"));
        plain->setPosition(100, 100);
        plain->setScale(10);
        scene->addChild(plain);
        plain->setPercentage(100);
        driver->step();
        SCOPED_TRACE("plain");
        expectQuarters(driver->readPicture(), {100, 100});
    }
    RefPtr<Sprite> source = Sprite::createWithSpriteFrameName("turned.png");
    RefPtr<ProgressTimer> bar = ProgressTimer::create(source);
    bar->setPosition(240, 160);
    bar->setScale(10);
    scene->addChild(bar);
    bar->setPercentage(100);
    driver->step();
    expectQuarters(driver->readPicture(), {240, 160});
    bar->setPercentage(50);  // the left half only
    driver->step();
    const Picture half = driver->readPicture();
    // The sample is 10 left of the centre and 5 above it, in the top left quarter. Its counterpart
    // on the right must show the black background, since nothing else lies there.
    EXPECT_TRUE(near(half.at(230, 155), quarter(0, 0)));
    EXPECT_TRUE(near(half.at(250, 155), {0, 0, 0, 255})) << describe(half.at(250, 155));
}

// For the rotated frame two quarter turns meet: the one in the sheet, which drawing must undo, and
// the node's own, which must stay. Both frames therefore have to give the same colours. The
// samples lie 5 across and 10 down from the centre, the reverse of expectQuarters(), because the
// picture now stands on its side.
TEST_F(SheetTest, NodesTurnedAQuarterClockwiseShowTheirPictureTurned) {
    for (const char* frame : {"up.png", "turned.png"}) {
        scene->removeAllChildren();
        RefPtr<Sprite> sprite = place(frame, {240, 160});
        sprite->setRotation(90);
        driver->step();
        const Picture p = driver->readPicture();
        SCOPED_TRACE(frame);
        // Now 20 wide and 40 high: the top row of the picture runs down the right side.
        EXPECT_TRUE(near(p.at(235, 150), quarter(0, 1))) << describe(p.at(235, 150));
        EXPECT_TRUE(near(p.at(245, 150), quarter(0, 0))) << describe(p.at(245, 150));
        EXPECT_TRUE(near(p.at(235, 170), quarter(3, 1))) << describe(p.at(235, 170));
        EXPECT_TRUE(near(p.at(245, 170), quarter(3, 0))) << describe(p.at(245, 170));
    }
}

TEST_F(SheetTest, TrimmedFramesKeepTheirUntrimmedSizeAndPlace) {
    RefPtr<Sprite> sprite = place("trimmed.png", {200, 200});
    // place() positions a sprite by its centre; with this anchor (200, 200) becomes the lower left
    // corner of the untrimmed 60 x 40 area.
    sprite->setAnchorPoint({0, 0});
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
    driver->step();
    const Picture picture = driver->readPicture();
    // The 2 x 2 region lies at (3..5, 0..2) of the 6 x 4 content: design (230..250, 200..220).
    EXPECT_TRUE(near(picture.at(235, 105), quarter(2, 0))) << describe(picture.at(235, 105));
    // Row 115 is design y 205, the lower half of the region. The next sample, at design (215,
    // 210), lies inside the content but in the trimmed margin, where nothing may be drawn.
    EXPECT_TRUE(near(picture.at(245, 115), quarter(3, 1))) << describe(picture.at(245, 115));
    EXPECT_TRUE(near(picture.at(215, 110), {0, 0, 0, 255})) << describe(picture.at(215, 110));
}

TEST_F(SheetTest, DisplayedFramesChangeAndUnknownNamesLeaveTheSpriteAlone) {
    RefPtr<Sprite> sprite = place("up.png", {100, 100});
    std::vector<std::string> lines;
    // The sink copies each line, as a string_view does not own its text.
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(sprite->setDisplayFrameWithName("missing.png"));
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::shared().spriteFrameByName("up.png")));
    EXPECT_TRUE(sprite->setDisplayFrameWithName("turned.png"));
    EXPECT_TRUE(
        sprite->isFrameDisplayed(SpriteFrameCache::shared().spriteFrameByName("turned.png")));
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("missing.png"));
    // The sink refers to the local `lines`, so it is taken out before the ASSERT below, which
    // could leave the function early.
    setLogSink({});
    // One line for each of the two failed requests; the successful change and the lookups log
    // nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("missing.png"), std::string::npos);
}

// A sheet only a closed pop-up showed lets go of its pixels once the frame is
// drawn, and shows again, read anew, when the pop-up opens again; a sheet
// still shown, or held by a node kept off the scene, keeps its pixels.
TEST_F(SheetTest, ASheetOnlyAClosedPopUpShowedIsReleasedAndComesBackWhenShownAgain) {
    // The felt is shown throughout, to prove that a release passes over a sheet still in use.
    writeSolidPicture("felt.png", 8, 8, {0, 128, 0, 255});
    RefPtr<Sprite> felt = Sprite::create("felt.png");
    felt->setPosition({400, 250});
    scene->addChild(felt);
    // Releasing drops the pixels but keeps the texture object, so this pointer stays good for the
    // whole test and the cached frame must still return the same one.
    Texture2D* sheet = SpriteFrameCache::shared().spriteFrameByName("up.png")->getTexture();
    const auto openPopUp = [&] {
        RefPtr<Node> popUp = Node::create();
        scene->addChild(popUp);
        RefPtr<Sprite> shown = Sprite::createWithSpriteFrameName("up.png");
        shown->setPosition({100, 100});
        shown->setScale(10);
        popUp->addChild(shown);
        return popUp;
    };

    RefPtr<Node> popUp = openPopUp();
    driver->step();
    EXPECT_TRUE(sheet->isLoaded());
    popUp->removeFromParent(true);
    EXPECT_TRUE(sheet->isLoaded());  // kept by the node until it goes
    // This was the last reference to the pop-up and, through it, to its sprite. The pixels go with
    // the next frame drawn, hence the step before the check.
    popUp.reset();
    driver->step();
    EXPECT_FALSE(sheet->isLoaded());
    EXPECT_TRUE(felt->getTexture()->isLoaded());
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("up.png")->getTexture(), sheet);

    popUp = openPopUp();
    driver->step();
    EXPECT_TRUE(sheet->isLoaded());
    expectQuarters(driver->readPicture(), {100, 100});

    // The same removal as before, but `popUp` still holds the node, so the step must leave the
    // pixels alone.
    popUp->removeFromParent(true);  // kept by its owner for later
    driver->step();
    EXPECT_TRUE(sheet->isLoaded());
}

// Frames that do not lie inside the sheet are left out with a log line, like
// a missing picture; the list's other frames are kept.
TEST_F(SheetTest, FramesOutsideTheirSheetAreLeftOutAndLogged) {
    // Each row breaks a bound of the 4 x 8 sheet. "past" ends at column 1 + 4 = 5 and "low" at row
    // 7 + 2 = 9. "turnedPast" would fit if read as 4 x 2, but rotated it needs 4 rows from row 6
    // and ends at 10. The last two have a good rectangle but a negative size or a number too large
    // for a float in their other fields.
    const struct {
        const char* name;
        const char* rect;
        bool rotated;
        const char* offset;
        const char* source;
    } outside[] = {
        {"wide.png", "{{0,0},{3300000,2}}", false, "{0,0}", "{3300000,2}"},
        {"past.png", "{{1,0},{4,2}}", false, "{0,0}", "{4,2}"},
        {"low.png", "{{0,7},{4,2}}", false, "{0,0}", "{4,2}"},
        {"turnedPast.png", "{{0,6},{4,2}}", true, "{0,0}", "{4,2}"},
        {"negative.png", "{{-1,0},{2,2}}", false, "{0,0}", "{2,2}"},
        {"negativeSize.png", "{{2,2},{-2,2}}", false, "{0,0}", "{2,2}"},
        {"hugeSource.png", "{{0,0},{2,2}}", false, "{0,0}", "{-5,1e40}"},
        {"hugeOffset.png", "{{0,0},{2,2}}", false, "{1e40,0}", "{2,2}"},
    };
    // This good frame ends exactly on the sheet's last row, 4 + 4 = 8, so touching the edge must
    // count as inside.
    std::string frames = frame2("inside.png", "{{0,4},{4,2}}", true, "{0,0}", "{4,2}");
    for (const auto& f : outside) frames += frame2(f.name, f.rect, f.rotated, f.offset, f.source);
    writeFile("odd.plist", plist(2, "sheet.png", frames));
    std::vector<std::string> lines;
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Leaving out entries does not make the load fail: the result is true as long as the list
    // itself could be read.
    EXPECT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("odd.plist"));
    // Taken out before the lookups below, so that `lines` holds what loading logged and not the
    // misses that follow.
    setLogSink({});
    EXPECT_NE(SpriteFrameCache::shared().spriteFrameByName("inside.png"), nullptr);
    for (const auto& f : outside) {
        EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName(f.name), nullptr) << f.name;
        const bool logged = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("odd.plist") != std::string::npos &&
                   line.find(f.name) != std::string::npos &&
                   line.find("outside its 4x8 picture") != std::string::npos;
        });
        EXPECT_TRUE(logged) << f.name;
        EXPECT_FALSE(Sprite::createWithSpriteFrameName(f.name)) << f.name;
    }
}

// Each failure gives one log line, in call order. A failed load must neither mark its own list as
// loaded nor disturb the sheet loaded in SetUp().
TEST_F(SheetTest, BrokenOrMissingListsFailWithTheFileNamed) {
    writeFile("broken.plist", "<plist><dict>");
    std::vector<std::string> lines;
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("broken.plist"));
    EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("absent.plist"));
    setLogSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("broken.plist"), std::string::npos);
    EXPECT_NE(lines[1].find("absent.plist"), std::string::npos);
    EXPECT_TRUE(SpriteFrameCache::shared().isFrameListLoaded("sheet.plist"));
    EXPECT_FALSE(SpriteFrameCache::shared().isFrameListLoaded("broken.plist"));
}

TEST_F(SheetTest, UnusedTexturesAreDroppedOnlyWhenNoNodeUsesThem) {
    TextureCache& cache = Director::shared().getTextureCache();
    writeSolidPicture("loose.png", 2, 2, {1, 2, 3, 255});
    ASSERT_TRUE(cache.addImage("loose.png"));
    // The sheet from SetUp() and the loose picture, which no node shows and which therefore goes
    // first.
    EXPECT_EQ(cache.getTextureCount(), 2u);
    {
        // A sprite showing one frame keeps the sheet.
        RefPtr<Sprite> shown = place("up.png", {100, 100});
        cache.removeUnusedTextures();
        EXPECT_EQ(cache.getTextureCount(), 1u);
        EXPECT_TRUE(cache.textureForKey("sheet.png"));
        // Taking the sprite off the scene is not enough; `shown` keeps it, and with it the sheet,
        // until this block ends.
        shown->removeFromParent();
    }
    // Frames that only the frame cache holds do not keep their sheet.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
    // The list counts as loaded no longer once its texture is dropped; otherwise the request below
    // could be taken for one already met.
    EXPECT_FALSE(SpriteFrameCache::shared().isFrameListLoaded("sheet.plist"));
    // Asked for again, the list is read again.
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(SpriteFrameCache::shared().spriteFrameByName("turned.png"));
    EXPECT_FALSE(cache.addImage("nowhere.png"));
}

// Screens make sprites by frame name long after their sheet was loaded; a
// scene change in between may have released it.
TEST_F(SheetTest, AFrameLookedUpAfterItsSheetWasReleasedIsReadAgainAndDraws) {
    TextureCache& cache = Director::shared().getTextureCache();
    cache.removeUnusedTextures();
    ASSERT_EQ(cache.getTextureCount(), 0u);
    std::vector<std::string> lines;
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    RefPtr<Sprite> up = place("up.png", {100, 100});
    RefPtr<Sprite> turned = place("turned.png", {300, 100});
    setLogSink({});
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_TRUE(SpriteFrameCache::shared().isFrameListLoaded("sheet.plist"));
    // Both sprites share one texture; the second lookup must not load the sheet again.
    EXPECT_EQ(cache.getTextureCount(), 1u);
    EXPECT_TRUE(turned->isTextureRectRotated());
    expectUpAndTurnedDrawnUpright();
}

// Only what was dropped for want of use comes back; what was taken out on
// purpose, or has no list to come from, stays gone.
TEST_F(SheetTest, ReleasedFramesComeBackOnlyFromAListThatStillHasThem) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    TextureCache& textures = Director::shared().getTextureCache();
    const struct {
        const char* what;
        std::function<void()> before;  // then the unused are released
        const char* name;
        bool found;
    } cases[] = {
        {"a list frame", [] {}, "up.png", true},
        {"a frame removed by name", [&] { frames.removeSpriteFrameByName("up.png"); }, "up.png",
         false},
        {"a frame added by hand over a list's",
         [&] {
             // The added frame takes the place of the list's "up.png". After the release neither
             // may return: the added one has no list, and the list's own was replaced on purpose.
             frames.addSpriteFrame(
                 SpriteFrame::createWithPixels(textures.addImage("sheet.png"), Rect(0, 0, 1, 1),
                                               false, {}, Size(1, 1)),
                 "up.png");
         },
         "up.png", false},
        {"every frame removed", [&] { frames.removeSpriteFrames(); }, "turned.png", false},
        {"a list rewritten without it",
         [&] {
             // Only the file changes here, while the cache still holds the old frames.
             // "turned.png" is missing after the release because the list is read again from disk.
             writeFile(
                 "sheet.plist",
                 plist(2, "sheet.png", frame2("up.png", "{{0,0},{4,2}}", false, "{0,0}", "{4,2}")));
         },
         "turned.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts with an emptied cache and a freshly written list, so that removals,
        // additions and rewrites do not carry over to the next. The release has to follow
        // `before`, as the rows are about what a release can bring back.
        frames.removeSpriteFrames();
        loadSheet();
        c.before();
        textures.removeUnusedTextures();
        EXPECT_EQ(frames.spriteFrameByName(c.name) != nullptr, c.found);
    }
}

// Two lookups but one log line: after the first failed attempt to read the list again, later
// lookups must miss quietly instead of filling the log.
TEST_F(SheetTest, AReleasedFrameWhoseListIsGoneIsLoggedOnceAndNotFound) {
    Director::shared().getTextureCache().removeUnusedTextures();
    // The release above makes the lookup depend on the file; while the frames were still cached,
    // removing it would have gone unnoticed.
    std::filesystem::remove(bundle + "/sheet.plist");
    std::vector<std::string> lines;
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(SpriteFrameCache::shared().spriteFrameByName("up.png"));
    EXPECT_FALSE(SpriteFrameCache::shared().spriteFrameByName("up.png"));
    setLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("sheet.plist"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace stage::testing
