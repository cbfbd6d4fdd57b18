// A headless stage for one test: a driver with no window, a design size, a
// running scene, and a scratch bundle directory where tests write the small
// pictures and frame lists they need.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "scratch/ScratchDirectory.h"
#include "stage/application/Director.h"
#include "stage/application/Driver.h"
#include "stage/base/FileUtils.h"
#include "stage/nodes/Scene.h"

namespace stage::testing {

// Colour of a test picture's pixel (x, y), origin top left.
using PixelPainter = std::function<Color4B(int x, int y)>;

class StageTest : public ::testing::Test {
protected:
    // Window pixels and design points; 480 x 320 at scale 1 unless a test says otherwise.
    virtual DriverOptions driverOptions() const { return {480, 320, true, false, "test"}; }
    virtual Size designSize() const { return {480, 320}; }

    void SetUp() override {
        openDriver();
        scratch = ScratchDirectory("stage-test");
        ASSERT_FALSE(scratch.path().empty());
        bundle = scratch.directory().string();
        FileUtils::shared().setBundleRoot(bundle);
        FileUtils::shared().setSearchResolutionsOrder({});
    }

    // A driver and a running empty scene, as each test starts.
    void openDriver() {
        driver = std::make_unique<Driver>(driverOptions());
        ASSERT_TRUE(driver->isOpen());
        Director& director = Director::shared();
        director.getView().setDesignResolutionSize(designSize().width, designSize().height,
                                                   ResolutionPolicy::ShowAll);
        director.setContentScaleFactor(1);
        scene = Scene::create();
        director.runWithScene(scene);
    }

    // Closes the driver (one exists at a time) and opens a new one: a new
    // renderer, with a new running empty scene.
    void reopenDriver() {
        scene.reset();
        driver.reset();
        openDriver();
    }

    void TearDown() override {
        scene.reset();
        driver.reset();
        scratch = ScratchDirectory();
    }

    // Writes a PNG of `width` x `height` into the bundle; returns its name.
    std::string writePicture(const std::string& name, int width, int height,
                             const PixelPainter& paint) const {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color4B c = paint(x, y);
                std::uint8_t* p = pixels + y * surface->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        }
        EXPECT_EQ(IMG_SavePNG(surface, (bundle + "/" + name).c_str()), 0);
        SDL_FreeSurface(surface);
        return name;
    }

    std::string writeSolidPicture(const std::string& name, int width, int height,
                                  Color4B color) const {
        return writePicture(name, width, height, [color](int, int) { return color; });
    }

    void writeFile(const std::string& name, const std::string& content) const {
        FILE* file = std::fopen((bundle + "/" + name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
    }

    std::unique_ptr<Driver> driver;
    RefPtr<Scene> scene;
    ScratchDirectory scratch;
    std::string bundle;  // scratch.directory()
};

// Channels within a small tolerance (blending rounds).
inline bool near(Color4B actual, Color4B expected, int tolerance = 3) {
    return std::abs(actual.r - expected.r) <= tolerance &&
           std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance &&
           std::abs(actual.a - expected.a) <= tolerance;
}

inline std::string describe(Color4B c) {
    std::string text = "(";
    for (int channel : {c.r, c.g, c.b, c.a}) text.append(std::to_string(channel)).append(",");
    text.back() = ')';
    return text;
}

}  // namespace stage::testing
