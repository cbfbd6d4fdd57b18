/*
 * Turns a text and its font settings into lines, a box and, later, a texture. A setter that
 * changes the layout runs renderText at once, which drops the old texture and marks a paint as
 * pending; draw and getTexture go through paintText, which takes the mark away and creates the
 * texture. Measuring and painting count in pixels (points times the content scale), while content
 * size and drawing rectangle are in points. Outline and shadow are the same white texture drawn
 * again in other colours, so changing them needs no new layout.
 */
#include "stage/nodes/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stage/base/Log.h"
#include "stage/drawing/TextureCache.h"
#include "stage/internal/FontCache.h"
#include "stage/internal/Renderer.h"
#include "stage/internal/TextLayout.h"

namespace stage {

namespace {

// SDL_ttf wants a terminated string, hence the copy of the piece. An empty text or a failed
// measure counts as 0 wide.
int textWidth(TTF_Font* font, std::string_view text) {
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0)
        return 0;
    return width;
}

// With 100 pixels of space and 60 used, alignments 0, 1 and 2 give 0, 20 and 40. Content larger
// than the space gives a negative offset for 1 and 2.
int alignedOffset(int space, int used, int alignment) {
    return alignment == 0 ? 0 : alignment == 1 ? (space - used) / 2 : space - used;
}

// The largest picture a label paints, in pixels a side: a box or a font
// beyond it comes from a bad file, never from a screen.
constexpr float kLargestPicture = 8192;

// The lines in white on a transparent picture of the box's size, aligned in it
// (0, 1, 2: left / centre / right, top / centre / bottom).
SDL_Surface* paintLines(TTF_Font* font, const std::vector<std::string>& lines, int boxWidth,
                        int boxHeight, int alignment, int verticalAlignment) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, boxWidth), std::max(1, boxHeight), 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) return nullptr;
    // The transparent pixels are white as well, so that smoothing between neighbouring pixels
    // brings no dark fringe to the glyphs.
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 0));
    const int lineHeight = TTF_FontLineSkip(font);
    // Three lines of 20 pixels in a box of 40 start at 0, -10 or -20; the blit clips what lies
    // above the picture.
    int y =
        alignedOffset(boxHeight, lineHeight * static_cast<int>(lines.size()), verticalAlignment);
    for (const auto& line : lines) {
        if (y >= boxHeight) break;  // the lines below show nowhere
        if (SDL_Surface* rendered =
                line.empty() ? nullptr
                             : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})) {
            // Copied, not blended: blending onto the transparent picture would darken the edges.
            SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
            SDL_Rect place{alignedOffset(boxWidth, rendered->w, alignment), y, rendered->w,
                           rendered->h};
            SDL_BlitSurface(rendered, nullptr, picture, &place);
            SDL_FreeSurface(rendered);
        }
        // An empty line paints nothing but still takes up its height.
        y += lineHeight;
    }
    return picture;
}

}  // namespace

RefPtr<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, {}, TextAlignment::Center, VerticalTextAlignment::Top);
}

RefPtr<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize,
                            Size dimensions, TextAlignment alignment,
                            VerticalTextAlignment verticalAlignment) {
    return RefPtr<Label>(
        new Label(text, fontName, fontSize, dimensions, alignment, verticalAlignment));
}

Label::Label(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
             TextAlignment alignment, VerticalTextAlignment verticalAlignment)
    : text(text),
      fontName(fontName),
      fontSize(fontSize),
      dimensions(dimensions),
      alignment(alignment),
      verticalAlignment(verticalAlignment) {
    setAnchorPoint({0.5f, 0.5f});
    renderText();
}

void Label::setString(const std::string& value) {
    if (value == text) return;
    text = value;
    renderText();
}

void Label::setFontName(const std::string& name) {
    if (name == fontName) return;
    fontName = name;
    renderText();
}

void Label::setFontSize(float size) {
    if (size == fontSize) return;
    fontSize = size;
    renderText();
}

void Label::setDimensions(Size value) {
    if (value == dimensions) return;
    dimensions = value;
    renderText();
}

void Label::setHorizontalAlignment(TextAlignment value) {
    if (value == alignment) return;
    alignment = value;
    renderText();
}

void Label::setVerticalAlignment(VerticalTextAlignment value) {
    if (value == verticalAlignment) return;
    verticalAlignment = value;
    renderText();
}

void Label::setCutWithEllipsis(bool cut) {
    if (cut == cutWithEllipsis) return;
    cutWithEllipsis = cut;
    renderText();
}

void Label::enableShadow(Size offset, float opacity, float blur) {
    shadowEnabled = true;
    shadowOffset = offset;
    shadowOpacity = std::clamp(opacity, 0.0f, 1.0f);
    shadowBlur = blur;
}

void Label::enableOutline(Color3B color, float width) {
    outlineColor = color;
    outlineWidth = std::max(width, 0.0f);
}

// Only the upper limit is tested, so callers pass 0 for a size they do not want checked, and
// dimensions of 0 (as large as the text) get through.
bool Label::fitsAPicture(float fontPixels, float boxWidth, float boxHeight) const {
    // Written so that NaN fails too.
    if (fontPixels <= kLargestPicture && boxWidth <= kLargestPicture &&
        boxHeight <= kLargestPicture)
        return true;
    log("stage: label \"%.40s\": font %g and box %g x %g pixels are too large to paint",
        text.c_str(), fontPixels, boxWidth, boxHeight);
    return false;
}

void Label::setDefaultFontFile(const std::string& path) {
    FontCache::shared().setDefaultFontPath(path);
}

// Lays the text out in lines and sizes the label around them; it is painted
// at the next draw.
void Label::renderText() {
    ++renderCount;
    fontChangesPainted = FontCache::shared().getDefaultFontChanges();
    // Dropped before the checks below: each early return then leaves no lines, no texture and no
    // pending paint, with the plain dimensions as content size.
    texture.reset();
    paintPending = false;
    const float scale = TextureCache::shared().getContentScaleFactor();
    // Has to come before the conversions to int further down, which are undefined for values
    // beyond the range of int.
    if (!fitsAPicture(fontSize * scale, dimensions.width * scale, dimensions.height * scale)) {
        lines.clear();
        setContentSize(dimensions);
        return;
    }
    TTF_Font* font =
        FontCache::shared().getFont(fontName, static_cast<int>(std::lround(fontSize * scale)));
    if (!font || text.empty()) {
        lines.clear();
        setContentSize(dimensions);
        return;
    }
    const TextMeasure measure = [font](std::string_view piece) {
        return static_cast<float>(textWidth(font, piece));
    };
    const float width = dimensions.width * scale;
    // Cutting needs a width to cut to; without one the text is broken into lines as usual, even
    // with the ellipsis switched on.
    lines = cutWithEllipsis && width > 0
                ? std::vector<std::string>{cutToWidth(text, width, measure)}
                : breakTextIntoLines(text, width, measure);
    const int lineCount = static_cast<int>(lines.size());
    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, textWidth(font, line));
    // Without a width limit the text itself sets the width of the box, which is known only now, so
    // it is held to the same limit here.
    if (!fitsAPicture(0, static_cast<float>(widest), 0)) {
        lines.clear();
        setContentSize(dimensions);
        return;
    }
    // Rounded up to whole pixels: 33.4 points at scale 1.5 are 50.1 pixels, so the box is 51 wide
    // and the content size becomes 51 / 1.5 = 34 points.
    boxWidth =
        dimensions.width > 0 ? static_cast<int>(std::ceil(dimensions.width * scale)) : widest;
    boxHeight = dimensions.height > 0 ? static_cast<int>(std::ceil(dimensions.height * scale))
                                      : TTF_FontLineSkip(font) * lineCount;
    // Kept for the later paint: lines and box fit this scale only, even if the content scale has
    // changed by then.
    paintScale = scale;
    paintPending = true;
    setContentSize({boxWidth / scale, boxHeight / scale});
    textRect = {0, 0, boxWidth / scale, boxHeight / scale};
}

void Label::paintText() const {
    if (!paintPending) return;
    // Cleared before the attempt, so a font that cannot be had is not asked for again at every
    // draw; the next layout sets it again.
    paintPending = false;
    const int pixelSize = static_cast<int>(std::lround(fontSize * paintScale));
    if (!FontCache::shared().getFont(fontName, pixelSize)) return;
    ++paintCount;
    // Painted again from the text when needed, so the pixels are not kept beside the renderer's.
    texture = Texture2D::createFromPainter(
        [font = fontName, pixelSize, lines = lines, width = boxWidth, height = boxHeight,
         horizontal = static_cast<int>(alignment),
         vertical = static_cast<int>(verticalAlignment)]() -> SDL_Surface* {
            // Looked up again at each run instead of capturing the font pointer. The other
            // captures are copies too, so the painter does not depend on the label still existing
            // or being unchanged.
            TTF_Font* painting = FontCache::shared().getFont(font, pixelSize);
            return painting ? paintLines(painting, lines, width, height, horizontal, vertical)
                            : nullptr;
        },
        paintScale);
}

Texture2D* Label::getTexture() const {
    paintText();
    return texture.get();
}

// The glyphs stamped in the outline colour at eight points round their place.
void Label::drawOutline(Renderer& renderer, const AffineTransform& toPixels, const Rect& source,
                        std::uint8_t opacity) {
    const float w = outlineWidth;
    // 0.7071 is about 1 / √2, which puts the diagonal copies as far out as the straight ones: a
    // width of 2 gives 1.41 on each axis.
    const float d = w * 0.7071f;
    const Vec2 offsets[] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (const Vec2& offset : offsets) {
        renderer.drawTexture(*texture, source, false,
                             toPixels * AffineTransform::translation(offset.x, offset.y), textRect,
                             outlineColor, opacity);
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) {
    // With another default font the line widths may differ, so the layout is redone before
    // paintText uses it.
    if (fontChangesPainted != FontCache::shared().getDefaultFontChanges()) renderText();
    paintText();
    if (!texture) return;
    const Rect source(0, 0, static_cast<float>(texture->getPixelsWide()),
                      static_cast<float>(texture->getPixelsHigh()));
    if (outlineWidth > 0) drawOutline(renderer, toPixels, source, state.opacity);
    if (shadowEnabled) {
        // enableShadow holds shadowOpacity between 0 and 1, so the product fits a byte: opacity
        // 200 at 0.5 gives 100.
        const auto shadowAlpha =
            static_cast<std::uint8_t>(std::lround(state.opacity * shadowOpacity));
        renderer.drawTexture(
            *texture, source, false,
            toPixels * AffineTransform::translation(shadowOffset.width, shadowOffset.height),
            textRect, Color3B::black(), shadowAlpha);
    }
    renderer.drawTexture(*texture, source, false, toPixels, textRect, state.color, state.opacity);
}

}  // namespace stage
