// Text labels drawn with SDL_ttf: font name and size (points), dimensions
// that wrap the text (0 on an axis: as large as the text) or cut it to one
// line with an ellipsis, horizontal and vertical alignment inside them, the
// node's colour, and an optional shadow.
// The text is laid out when it (or its font, size, dimensions or alignment)
// changes, and only then, and painted into a texture when it is next drawn
// (or its texture asked for), so a label changed several times between two
// frames, or dropped before it shows, paints once or never; colour, opacity
// and shadow are applied when drawing.
#pragma once

#include <string>
#include <vector>

#include "stage/drawing/Texture.h"
#include "stage/nodes/Node.h"

namespace stage {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    static RefPtr<Label> create(const std::string& text, const std::string& fontName,
                                float fontSize);
    static RefPtr<Label> create(
        const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
        TextAlignment alignment,
        VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return verticalAlignment; }

    // A black shadow `offset` points away (y up), at `opacity` (0 to 1) of the
    // label's. The blur is kept but drawn sharp.
    void enableShadow(Size offset, float opacity, float blur);
    void disableShadow() { shadowEnabled = false; }
    bool isShadowEnabled() const { return shadowEnabled; }
    Size getShadowOffset() const { return shadowOffset; }

    // An outline `width` points wide round every glyph, in `color` at the
    // label's opacity, drawn under the shadow and the text.
    void enableOutline(Color3B color, float width);
    void disableOutline() { outlineWidth = 0; }
    bool isOutlineEnabled() const { return outlineWidth > 0; }
    float getOutlineWidth() const { return outlineWidth; }

    // The font file every label whose font name is no font file is drawn
    // with from now on; labels painted already paint themselves again at
    // their next draw (a browser swaps in its full font once it has arrived).
    static void setDefaultFontFile(const std::string& path);

    // With a width, the text as one line cut to it with an ellipsis ("…")
    // instead of wrapped: for names and other texts that must keep to their
    // field whatever their length. Off by default.
    void setCutWithEllipsis(bool cut);
    bool isCutWithEllipsis() const { return cutWithEllipsis; }

    // Lines of the current layout.
    int getLineCount() const { return static_cast<int>(lines.size()); }
    // The lines as shown (wrapped, or cut with an ellipsis); none when nothing shows.
    const std::vector<std::string>& getLines() const { return lines; }
    // How often the text has been laid out (it is not redone for colour or
    // opacity changes).
    int getRenderCount() const { return renderCount; }
    // How often the text has been painted into its texture.
    int getPaintCount() const { return paintCount; }
    // The painted text, painted now if the layout changed since; null when nothing shows.
    Texture2D* getTexture() const;

    void draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) override;

protected:
    Label(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
          TextAlignment alignment, VerticalTextAlignment verticalAlignment);

private:
    void renderText();
    // Paints the laid-out lines into the texture, when a layout is waiting for it.
    void paintText() const;
    // Whether a font and a box of these pixel sizes can be painted; logs why not.
    bool fitsAPicture(float fontPixels, float boxWidth, float boxHeight) const;
    void drawOutline(Renderer& renderer, const AffineTransform& toPixels, const Rect& source,
                     std::uint8_t opacity);

    std::string text;
    std::string fontName;
    float fontSize;
    Size dimensions;
    TextAlignment alignment;
    VerticalTextAlignment verticalAlignment;
    bool shadowEnabled = false;
    Size shadowOffset;
    float shadowOpacity = 0;
    float shadowBlur = 0;
    Color3B outlineColor = Color3B::black();
    float outlineWidth = 0;  // points; 0: no outline
    bool cutWithEllipsis = false;
    mutable RefPtr<Texture2D> texture;
    mutable bool paintPending = false;  // laid out, not yet painted
    int boxWidth = 0;                   // the painted picture, in pixels
    int boxHeight = 0;
    float paintScale = 1;  // pixels a point of the layout
    Rect textRect;         // where the texture goes in the content, points
    std::vector<std::string> lines;
    int renderCount = 0;
    mutable int paintCount = 0;
    unsigned fontChangesPainted = 0;  // the default font's changes when last laid out
};

}  // namespace stage
