// Text labels: line breaking (spaces, long words, Chinese text, line feeds,
// punctuation kept with its text),
// real labels that wrap inside their dimensions, textures rendered once per
// change, boxes too large to paint refused, and the fallback font when
// WenQuanYi Micro Hei is missing.
#include <cmath>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/base/Log.h"
#include "stage/internal/FontCache.h"
#include "stage/internal/TextLayout.h"
#include "stage/nodes/Label.h"

namespace stage::testing {
namespace {

// Every character is one unit wide (a UTF-8 lead byte counts, continuation bytes do not).
float unitWidth(std::string_view text) {
    float width = 0;
    for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

TEST(TextLayout, BreaksWhereAReaderExpects) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"no limit at all", 0, {"no limit at all"}},
        {"fits", 10, {"fits"}},
        {"hello big world", 9, {"hello big", "world"}},
        {"hello big world", 5, {"hello", "big", "world"}},
        {"unbreakable", 4, {"unbr", "eaka", "ble"}},
        {"a\nb c\n\nd", 0, {"a", "b c", "", "d"}},
        {"one two\nthree four", 5, {"one", "two", "three", "four"}},
        {"欢迎进入第3关！", 4, {"欢迎进入", "第3关！"}},
        {"赢钱 就可通关", 3, {"赢钱", "就可", "通关"}},
        {"x", 0.5f, {"x"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakTextIntoLines(c.text, c.width, unitWidth), c.lines)
            << c.text << " in " << c.width;
    }
}

TEST(TextLayout, KeepsPunctuationWithItsText) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        // The last character of the line goes down with the comma.
        {"赌场赠送的2000还有300秒到账，请耐心等待！",
         17,
         {"赌场赠送的2000还有300秒到", "账，请耐心等待！"}},
        {"请耐心等待！", 5, {"请耐心", "等待！"}},
        {"等一下……好吗", 3, {"等一", "下……", "好吗"}},
        {"好的,马上", 2, {"好", "的,", "马上"}},
        // Closing marks in a row, and the opening mark before them, go down together.
        {"他说「好。」然后走了", 5, {"他说", "「好。」然", "后走了"}},
        // An opening mark does not end a line.
        {"快来（玩）吧", 3, {"快来", "（玩）", "吧"}},
        {"快按[是]吧", 3, {"快按", "[是]", "吧"}},
        // A number goes down whole with its mark.
        {"共赢了2000!", 7, {"共赢了", "2000!"}},
        {"倍率为3.5倍", 4, {"倍率为", "3.5倍"}},
        // A number that fills its line is split rather than start a line with the mark.
        {"2000。", 4, {"200", "0。"}},
        // No way to keep the rule without an empty line: the line breaks as before.
        {"！！！！", 2, {"！！", "！！"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakTextIntoLines(c.text, c.width, unitWidth), c.lines)
            << c.text << " in " << c.width;
    }
}

TEST(TextLayout, KeepsWordsWholeAndLeavesNoOrphan) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        // The last character comes down with one of the line before.
        {"闲和庄不能同时押。", 8, {"闲和庄不能同", "时押。"}},
        {"one two three x", 13, {"one two", "three x"}},
        // A short word alone at the end takes the word before with it.
        {"arrives in 25 seconds, please wait!", 30, {"arrives in 25 seconds,", "please wait!"}},
        // A word that fills a quarter of the line or more may stand alone.
        {"hello big world", 9, {"hello big", "world"}},
        // A line that would end inside a kept word breaks before it.
        {"房子按钮返回主菜单。", 8, {"房子按钮返回", "主菜单。"}},
        {"请放筹码", 3, {"请放", "筹码"}},
        // A number is not split when the line can break before it.
        {"共赢了2000元", 5, {"共赢了", "2000元"}},
        // Two characters at the end are no orphan.
        {"欢迎进入第3关！", 4, {"欢迎进入", "第3关！"}},
        // The orphan stays when taking a character would overfill its line.
        {"甲乙丙。", 2, {"甲乙", "丙。"}},
        // Nor when the line before cannot give a character without leaving a mark behind.
        {"他说：好", 2, {"他", "说：", "好"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakTextIntoLines(c.text, c.width, unitWidth), c.lines)
            << c.text << " in " << c.width;
    }
}

// A name read from a record may be any length: breaking it measures a few
// times its own length, not growing prefixes of the whole (which took
// seconds for 32,000 characters and minutes for a megabyte).
TEST(TextLayout, MeasuresAtMostAFewTimesTheTextsLength) {
    const struct {
        std::string text;
        float width;
    } cases[] = {
        {std::string(32'000, 'w'), 10},
        {std::string(1'000'000, 'w'), 10},
        {std::string(1'000'000, 'w'), 4'000},
        {[] {
             std::string words;
             while (words.size() < 1'000'000) words += "word ";
             return words;
         }(),
         12},
        {[] {
             std::string chinese;
             while (chinese.size() < 300'000) chinese += "百家乐，庄家赢！";
             return chinese;
         }(),
         9},
    };
    for (const auto& c : cases) {
        std::size_t measured = 0;
        const TextMeasure counting = [&measured](std::string_view piece) {
            measured += piece.size();
            return unitWidth(piece);
        };
        const std::vector<std::string> lines = breakTextIntoLines(c.text, c.width, counting);
        ASSERT_LE(measured, 40 * c.text.size()) << c.text.size() << " bytes in " << c.width;
        for (const std::string& line : lines) ASSERT_LE(unitWidth(line), c.width);
        EXPECT_FALSE(lines.empty());
        measured = 0;
        cutToWidth(c.text, c.width, counting);
        ASSERT_LE(measured, 4 * c.text.size());
    }
}

TEST(TextLayout, ACutEndsInAnEllipsisWithinTheWidth) {
    const struct {
        std::string text;
        float width;
        std::string cut;
    } cases[] = {
        {"Snow", 4, "Snow"},     {"Snowflake", 5, "Snow…"}, {"张三丰大侠", 4, "张三丰…"},
        {"Ann Lee", 5, "Ann…"},  // no space before the ellipsis
        {"Snow", 1, "…"},        {"Snow", 0.5f, ""},        {"", 3, ""},
        {"one\ntwo", 5, "one…"},
    };
    for (const auto& c : cases) {
        const std::string cut = cutToWidth(c.text, c.width, unitWidth);
        EXPECT_EQ(cut, c.cut) << c.text << " in " << c.width;
        EXPECT_LE(unitWidth(cut), c.width);
    }
}

class LabelTest : public StageTest {};

TEST_F(LabelTest, DimensionsWrapTheTextAndFixTheWidth) {
    RefPtr<Label> line =
        Label::create("Welcome to level 3! Win money to earn a star.", "Helvetica", 16);
    ASSERT_EQ(line->getLineCount(), 1);
    const float oneLineHeight = line->getContentSize().height;
    EXPECT_GT(line->getContentSize().width, 150);

    RefPtr<Label> wrapped = Label::create("Welcome to level 3! Win money to earn a star.",
                                          "Helvetica", 16, {150, 0}, TextAlignment::Center);
    EXPECT_GE(wrapped->getLineCount(), 2);
    EXPECT_EQ(wrapped->getContentSize().width, 150);
    EXPECT_NEAR(wrapped->getContentSize().height, oneLineHeight * wrapped->getLineCount(), 1);

    RefPtr<Label> chinese = Label::create("欢迎进入第3关！\n赢钱就可通关,获取一星", "", 16,
                                          {60, 200}, TextAlignment::Left);
    EXPECT_GE(chinese->getLineCount(), 3);
    EXPECT_EQ(chinese->getContentSize(), Size(60, 200));
}

TEST_F(LabelTest, TheTextureIsRenderedOnlyWhenTheTextOrLayoutChanges) {
    RefPtr<Label> label = Label::create("1000", "Helvetica", 14);
    scene->addChild(label);
    const int first = label->getRenderCount();
    label->setString("1000");
    label->setColor({240, 0, 0});
    label->setOpacity(100);
    label->enableShadow({1, -1}, 1, 1);
    driver->stepFrames(3);
    EXPECT_EQ(label->getRenderCount(), first);
    label->setString("2000");
    label->setDimensions({100, 0});
    label->setHorizontalAlignment(TextAlignment::Right);
    EXPECT_EQ(label->getRenderCount(), first + 3);
}

// A message set up in several steps, or replaced before it shows, must not
// paint each step: painting waits for the next draw.
TEST_F(LabelTest, ChangesBetweenTwoFramesPaintOnceAndALabelNeverDrawnNever) {
    RefPtr<Label> shown = Label::create("first", "Helvetica", 14);
    RefPtr<Label> dropped = Label::create("never shown", "Helvetica", 14);
    scene->addChild(shown);
    driver->step(1.0f / 60);
    const int painted = shown->getPaintCount();
    shown->setString("a longer second text");
    shown->setFontSize(12);
    shown->setDimensions({80, 0});
    EXPECT_EQ(shown->getPaintCount(), painted);
    driver->step(1.0f / 60);
    driver->step(1.0f / 60);
    EXPECT_EQ(shown->getPaintCount(), painted + 1);
    EXPECT_EQ(dropped->getPaintCount(), 0);
    // Asked for, the texture is painted at once, to the layout's size.
    ASSERT_TRUE(dropped->getTexture());
    EXPECT_EQ(dropped->getPaintCount(), 1);
    EXPECT_EQ(dropped->getTexture()->getContentSize(), dropped->getContentSize());
}

// Once drawn, a label keeps only the renderer's copy of its text; the text is
// painted again, the same, when its pixels are read or a new renderer draws it.
TEST_F(LabelTest, ADrawnLabelKeepsOnlyTheRenderersCopyAndPaintsTheSameAgain) {
    RefPtr<Label> label = Label::create("88", "Helvetica", 30);
    label->setPosition(240, 160);
    scene->addChild(label);
    driver->step();
    const std::vector<std::uint32_t> drawn = driver->readPicture().pixels;
    Texture2D* texture = label->getTexture();
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->holdsPixels());
    const SDL_Surface* read = texture->readPixels();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->w, texture->getPixelsWide());
    EXPECT_EQ(read->h, texture->getPixelsHigh());
    const int paints = label->getPaintCount();
    driver->step();
    EXPECT_FALSE(texture->holdsPixels());  // read, then let go at the next draw

    scene->removeAllChildren();
    reopenDriver();
    ASSERT_TRUE(driver->isOpen());
    scene->addChild(label);
    driver->step();
    EXPECT_TRUE(driver->readPicture().pixels == drawn);
    EXPECT_EQ(label->getPaintCount(), paints);  // the same layout, not laid out anew
}

TEST_F(LabelTest, EmptyTextHasNoTextureAndTheSizeOfItsDimensions) {
    RefPtr<Label> label = Label::create("", "Helvetica", 14, {80, 20}, TextAlignment::Left);
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(80, 20));
    EXPECT_EQ(label->getLineCount(), 0);
}

// The outline rings the glyphs in its own colour, whatever the text's colour,
// and fades with the label.
TEST_F(LabelTest, AnOutlineRingsTheGlyphsInItsOwnColour) {
    struct Case {
        float width;
        std::uint8_t opacity;
        bool redRing;
    };
    for (const Case& c : {Case{0, 255, false}, Case{1.5f, 255, true}, Case{1.5f, 0, false}}) {
        scene->removeAllChildren();
        RefPtr<Label> label = Label::create("88", "Helvetica", 30);
        label->setPosition(240, 160);
        label->setColor({255, 255, 255});
        label->setOpacity(c.opacity);
        if (c.width > 0) label->enableOutline({255, 0, 0}, c.width);
        scene->addChild(label);
        driver->step();
        const Picture picture = driver->readPicture();
        int red = 0;
        for (int x = 200; x < 280; ++x) {
            for (int y = 130; y < 190; ++y) {
                const auto pixel = picture.at(x, y);
                if (pixel.r > 160 && pixel.g < 60 && pixel.b < 60) ++red;
            }
        }
        EXPECT_EQ(red > 20, c.redRing) << "width " << c.width << " opacity " << int(c.opacity);
    }
}

TEST_F(LabelTest, AlignmentPlacesTheTextInsideTheBox) {
    struct Case {
        TextAlignment alignment;
        int inkColumn;  // column of the box (of 3) that holds the text
    };
    for (const Case& c : {Case{TextAlignment::Left, 0}, Case{TextAlignment::Center, 1},
                          Case{TextAlignment::Right, 2}}) {
        scene->removeAllChildren();
        RefPtr<Label> label = Label::create("II", "Helvetica", 20, {300, 40}, c.alignment,
                                            VerticalTextAlignment::Center);
        label->setAnchorPoint({0, 0});
        label->setPosition(90, 140);
        scene->addChild(label);
        driver->step();
        const Picture picture = driver->readPicture();
        for (int column = 0; column < 3; ++column) {
            bool ink = false;
            for (int x = 90 + column * 100; x < 190 + column * 100 && !ink; ++x) {
                for (int y = 140; y < 180 && !ink; ++y) ink = picture.at(x, y).r > 128;
            }
            EXPECT_EQ(ink, column == c.inkColumn)
                << "column " << column << " alignment " << c.inkColumn;
        }
    }
}

// A box or a font that no screen needs (it comes from a bad scene file) is
// refused with a log line, instead of a picture of many gigabytes.
TEST_F(LabelTest, ABoxOrFontTooLargeToPaintIsRefused) {
    struct Case {
        float fontSize;
        Size dimensions;
    };
    const float nan = std::nanf("");
    const Case cases[] = {{16, {40, 833'333'330.0f}},
                          {16, {1e30f, 0}},
                          {16, {0, nan}},
                          {1e7f, {0, 0}},
                          {nan, {20, 20}}};
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        setLogSink([&](std::string_view line) { lines.emplace_back(line); });
        RefPtr<Label> label = Label::create("The match is not over yet.", "Helvetica", c.fontSize,
                                            c.dimensions, TextAlignment::Center);
        setLogSink({});
        EXPECT_EQ(label->getTexture(), nullptr) << c.fontSize << " " << c.dimensions.height;
        ASSERT_EQ(lines.size(), 1u) << c.fontSize << " " << c.dimensions.height;
        EXPECT_NE(lines[0].find("too large to paint"), std::string::npos) << lines[0];
    }
    // A line wider than any picture, with no box given.
    RefPtr<Label> wide = Label::create(std::string(3000, 'W'), "Helvetica", 40);
    EXPECT_EQ(wide->getTexture(), nullptr);
    // The largest a screen asks for still paints.
    RefPtr<Label> large = Label::create("9", "Helvetica", 200, {1136, 640}, TextAlignment::Left);
    EXPECT_NE(large->getTexture(), nullptr);
}

TEST_F(LabelTest, AMissingDefaultFontIsLoggedOnceAndAFallbackUsed) {
    FontCache& fonts = FontCache::shared();
    const std::string original = fonts.getDefaultFontPath();
    fonts.setDefaultFontPath("/nonexistent/wqy-microhei.ttc");
    std::vector<std::string> lines;
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    RefPtr<Label> first = Label::create("fallback", "Helvetica", 12);
    RefPtr<Label> second = Label::create("again", "Helvetica", 13);
    setLogSink({});
    fonts.setDefaultFontPath(original);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("WenQuanYi Micro Hei"), std::string::npos);
    EXPECT_NE(lines[0].find("/nonexistent/wqy-microhei.ttc"), std::string::npos);
    EXPECT_TRUE(first->getTexture());
    EXPECT_EQ(fonts.resolveFontFile("Helvetica"), original);
}

// One face serves every size of a font file: sizes asked in turn lay out and
// paint as each does alone.
TEST_F(LabelTest, SizesOfOneFontAskedInTurnLayOutAndPaintAsEachAlone) {
    const auto pictureOf = [](const Label& label) {
        const SDL_Surface* pixels = label.getTexture()->readPixels();
        const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels);
        return std::vector<std::uint8_t>(bytes, bytes + pixels->pitch * pixels->h);
    };
    RefPtr<Label> small = Label::create("88 Zoë 龘", "Helvetica", 12);
    const std::vector<std::uint8_t> alone = pictureOf(*small);
    RefPtr<Label> smallAgain = Label::create("88 Zoë 龘", "Helvetica", 12);
    RefPtr<Label> large = Label::create("88 Zoë 龘", "Helvetica", 40);
    ASSERT_TRUE(large->getTexture());  // painted between the small one's layout and paint
    EXPECT_GT(large->getContentSize().width, 3 * small->getContentSize().width);
    EXPECT_EQ(smallAgain->getContentSize(), small->getContentSize());
    EXPECT_EQ(pictureOf(*smallAgain), alone);
}

// A browser draws its first frame with a font cut to the game's own texts and
// swaps in the full font when it has arrived: every label paints itself again
// once, at its next draw, with the new font.
TEST_F(LabelTest, ADefaultFontGivenLaterRepaintsTheLabelsShownAlready) {
    const std::string original = FontCache::shared().getDefaultFontPath();
    RefPtr<Label> name = Label::create("Zoë 龘", "Helvetica", 14);
    scene->addChild(name);
    driver->step(1.0f / 60);
    const int painted = name->getRenderCount();
    Label::setDefaultFontFile(original);
    EXPECT_EQ(name->getRenderCount(), painted) << "nothing is painted before it is drawn";
    driver->step(1.0f / 60);
    EXPECT_EQ(name->getRenderCount(), painted + 1);
    driver->step(1.0f / 60);
    EXPECT_EQ(name->getRenderCount(), painted + 1);
    EXPECT_TRUE(name->getTexture());
}

}  // namespace
}  // namespace stage::testing
