/*
 * Sorts screens by their width-to-height ratio and derives from that the design width and the
 * order in which the variants of a scene file are tried; the frame height alone decides between
 * the 1x and 2x pictures. The functions in deviceprofile work from the frame size they are given,
 * and the global ones pass in the size of the director's view, so the view must exist before they
 * are called. setPlayformResolution also installs interfaceFileFor as the chooser through which
 * scene names become bundle paths.
 */
#include "frame/DeviceProfile.h"

#include "cards/RandomDraws.h"
#include "stage/application/Director.h"
#include "stage/base/FileUtils.h"
#include "stage/input/TapTarget.h"
#include "storage/fileOperation.h"

namespace deviceprofile {
namespace {

constexpr char kInterfaceDirectory[] = "interfaceiPhone/";
constexpr char kSceneExtension[] = ".ccbi";
// Frames this tall or taller take the 2x pictures.
constexpr float kHighDefinitionHeight = 400;

// Takes five characters off a name ending in "ccbi", the dot being the fifth: "desktop.ccbi" and
// "desktop" both give "desktop", and a bare "ccbi" gives an empty base.
std::string sceneBase(const std::string& name) {
    const bool hasExtension = name.size() >= 4 && name.compare(name.size() - 4, 4, "ccbi") == 0;
    return hasExtension ? name.substr(0, name.size() >= 5 ? name.size() - 5 : 0) : name;
}

}  // namespace

bool isLikeiPhone5(float frameWidth, float frameHeight) {
    const float ratio = frameWidth / frameHeight;
    return ratio >= kIPhone5Ratio;
}

bool isLikeAndroid(float frameWidth, float frameHeight) {
    const float ratio = frameWidth / frameHeight;
    // The first test keeps the two classes apart: 1136x640 has the ratio 1.775, which passes both
    // thresholds but counts as iPhone-5-like only.
    return !isLikeiPhone5(frameWidth, frameHeight) && ratio >= kAndroidRatio;
}

// Only the width varies, the design height keeping its default of 320. A frame of 800x480 (ratio
// about 1.67) gets 533 and the 2x pictures; 960x640 (ratio 1.5) keeps the default 480, also with
// 2x.
ResolutionChoice chooseResolution(float frameWidth, float frameHeight) {
    ResolutionChoice choice;
    if (isLikeiPhone5(frameWidth, frameHeight)) {
        choice.designWidth = 568;
    } else if (isLikeAndroid(frameWidth, frameHeight)) {
        choice.designWidth = 533;
    }
    if (frameHeight >= kHighDefinitionHeight) {
        choice.directories = {"HD", "phoneHD", "interfaceiPhone", "androidSound"};
        choice.contentScaleFactor = 2;
    } else {
        choice.directories = {"SD", "phoneSD", "interfaceiPhone", "androidSound"};
    }
    return choice;
}

std::vector<std::string> deviceSuffixes(float frameWidth, float frameHeight) {
    std::vector<std::string> suffixes;
    if (isLikeiPhone5(frameWidth, frameHeight)) suffixes.push_back("iPhone5");
    if (isLikeAndroid(frameWidth, frameHeight)) suffixes.push_back("android");
    suffixes.push_back("iPhone");
    return suffixes;
}

std::vector<std::string> interfaceCandidates(const std::string& name, float frameWidth,
                                             float frameHeight) {
    const std::string base = sceneBase(name);
    const std::vector<std::string> suffixes = deviceSuffixes(frameWidth, frameHeight);
    std::vector<int> flags(suffixes.size(), 1);
    std::vector<std::string> candidates;
    // The flags are read as a binary number counting down from all ones. On an iPhone-5-like
    // screen 11, 10, 01, 00 turn "desktop" into desktop_iPhone5_iPhone, desktop_iPhone5,
    // desktop_iPhone and desktop; testing at the end lets the full set go first.
    do {
        std::string candidate = kInterfaceDirectory + base;
        for (size_t i = 0; i < suffixes.size(); ++i) {
            if (flags[i]) candidate += "_" + suffixes[i];
        }
        candidates.push_back(candidate + kSceneExtension);
    } while (findPrevCombineNum(static_cast<int>(flags.size()), 2, flags.data()));
    return candidates;
}

std::string interfaceFileFor(const std::string& name, float frameWidth, float frameHeight) {
    for (const std::string& candidate : interfaceCandidates(name, frameWidth, frameHeight)) {
        if (fileOperation::appFileExists(candidate)) return candidate;
    }
    return sceneBase(name) + kSceneExtension;
}

}  // namespace deviceprofile

namespace {

stage::Size frameSize() {
    return stage::Director::shared().getView().getFrameSize();
}

}  // namespace

bool isLikeiPhone5() {
    return deviceprofile::isLikeiPhone5(frameSize().width, frameSize().height);
}

bool isLikeAndroid() {
    return deviceprofile::isLikeAndroid(frameSize().width, frameSize().height);
}

void setPlayformResolution() {
    const stage::Size frame = frameSize();
    const deviceprofile::ResolutionChoice choice =
        deviceprofile::chooseResolution(frame.width, frame.height);
    stage::Director& director = stage::Director::shared();
    director.setContentScaleFactor(choice.contentScaleFactor);
    stage::FileUtils::shared().setSearchResolutionsOrder(choice.directories);
    director.getView().setDesignResolutionSize(choice.designWidth, choice.designHeight,
                                               stage::ResolutionPolicy::ShowAll);
    // Read only after the design size is set, because the scale follows from it. At a scale of 2
    // the 40 pixels become 20 points; a scale of zero gives 0 instead of a division by zero.
    const float pixelsPerPoint = director.getView().getScale();
    stage::setLeastTapPoints(pixelsPerPoint > 0 ? kLeastTapPixels / pixelsPerPoint : 0);
    // The frame size is asked for again at each call, so the choice follows the view's current
    // size, not the one seen here.
    fileOperation::setInterfaceFileChooser([](const std::string& name) {
        return deviceprofile::interfaceFileFor(name, frameSize().width, frameSize().height);
    });
}
