/*
 * Measures how many device pixels the painted part of a sprite's picture spans, and lists the
 * marks that fall below a given limit. The sprite's texture rectangle is located in the pixels of
 * its texture or, once those are released, in the sheet's picture decoded again. The painted box
 * found there is scaled by the texture, the sprite's world transform and the view. Decoded sheets
 * stay in a static map shared by all calls, so each picture is decoded at most once.
 */
#include "MarkLayout.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "stage/application/Director.h"
#include "stage/base/FileUtils.h"
#include "stage/drawing/Texture.h"
#include "stage/drawing/TextureCache.h"

namespace gametest {

namespace {

// The painted box, in texture pixels, of the region `rect` (texture pixels) of `surface`.
SDL_Rect paintedIn(const SDL_Surface* surface, const SDL_Rect& rect) {
    // The limits start inverted around the region, so `right` still at -1 means no pixel counted.
    // The loops are clamped to the surface, so a region reaching past its edge reads no memory
    // outside it.
    int left = rect.x + rect.w, right = -1, top = rect.y + rect.h, bottom = -1;
    for (int y = std::max(0, rect.y); y < std::min(surface->h, rect.y + rect.h); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = std::max(0, rect.x); x < std::min(surface->w, rect.x + rect.w); ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            // Pixels less than about half opaque count as margin, so a soft edge or faint shadow
            // does not make a mark look larger.
            if (a < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // An empty box makes the mark 0 pixels across in paintedPixelsAcross.
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The sheets road marks come from.
const char* const kSheets[] = {"roads", "table"};

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// The pixels of `texture`: its own while it holds them, else its sheet's
// picture decoded again (once), found through the texture cache.
const SDL_Surface* pixelsOf(stage::Texture2D* texture) {
    if (!texture) return nullptr;
    if (texture->holdsPixels()) return texture->getSurface();
    // Kept for the run, freed at its end.
    static std::map<std::string, std::unique_ptr<SDL_Surface, FreeSurface>> decoded;
    const stage::TextureCache& cache = stage::Director::shared().getTextureCache();
    for (const char* sheet : kSheets) {
        const std::string list =
            stage::FileUtils::shared().fullPathForFilename(std::string(sheet) + ".plist");
        // The cache is asked by picture path, built by swapping the list's extension: a path
        // ending in roads.plist becomes one ending in roads.png.
        const std::string picture = list.substr(0, list.rfind('.')) + ".png";
        if (cache.textureForKey(picture) != texture) continue;
        auto found = decoded.find(picture);
        // Whatever the decode returns is stored, null included, so a failed picture is not tried
        // again.
        if (found == decoded.end())
            found = decoded
                        .emplace(picture, std::unique_ptr<SDL_Surface, FreeSurface>(
                                              stage::Texture2D::decodeQuietly(picture)))
                        .first;
        return found->second.get();
    }
    return nullptr;
}

}  // namespace

float paintedPixelsAcross(const stage::Sprite* sprite) {
    stage::Texture2D* texture = sprite ? sprite->getTexture() : nullptr;
    const SDL_Surface* surface = pixelsOf(texture);
    if (!surface || surface->format->BytesPerPixel != 4) return 0;
    const float scale = texture->getContentScale();
    const stage::Rect rect = sprite->getTextureRect();
    // A rotated frame lies on its side in the texture.
    const float wide = sprite->isTextureRectRotated() ? rect.size.height : rect.size.width;
    const float high = sprite->isTextureRectRotated() ? rect.size.width : rect.size.height;
    // The sprite's rectangle is in points and the surface in pixels, so each value is scaled and
    // rounded: an origin of 10.5 at scale 2 starts at pixel 21.
    const SDL_Rect region{static_cast<int>(std::lround(rect.origin.x * scale)),
                          static_cast<int>(std::lround(rect.origin.y * scale)),
                          static_cast<int>(std::lround(wide * scale)),
                          static_cast<int>(std::lround(high * scale))};
    const SDL_Rect painted = paintedIn(surface, region);
    // The narrower side decides: a painted box of 12 by 8 pixels at scale 2 is 4 points across.
    const float across = static_cast<float>(std::min(painted.w, painted.h)) / scale;
    const stage::AffineTransform toWorld = sprite->getNodeToWorldTransform();
    // The smaller of the two axis scales is used, so a sprite stretched along one axis is not
    // credited with the stretch.
    const float pointsPerPoint =
        std::min(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    // Continuing with 4 points, a node scale of 1.5 and a view scale of 2 give 12 device pixels.
    return across * pointsPerPoint * stage::Director::shared().getView().getScale();
}

std::vector<std::string> smallMarkFaults(const std::vector<stage::Sprite*>& marks,
                                         const std::string& what, float least) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < marks.size(); ++i) {
        // A null sprite or one without readable pixels measures 0, so it is reported for a
        // positive `least` instead of being passed over.
        const float across = paintedPixelsAcross(marks[i]);
        if (across >= least) continue;
        std::ostringstream line;
        line.precision(2);
        // The number is the mark's position in `marks`, counted from 0.
        line << std::fixed << what << " mark " << i << " is " << across << " px across";
        faults.push_back(line.str());
    }
    return faults;
}

}  // namespace gametest
