/*
 * Joins the waiting store notices into one pop-up message. showStoreNotices first makes sure a
 * scene can hold the message and only then takes the notices, and noticeText words each by its
 * kind around the path concerned.
 */
#include "widgets/StoreNoticeShow.h"

#include <string>
#include <vector>

#include "stage/application/Director.h"
#include "stage/nodes/TransitionFade.h"
#include "storage/Localisation.h"
#include "storage/StoreNotices.h"
#include "widgets/CCinfoShow.h"

namespace {

std::string noticeText(const storeNotices::Notice& notice) {
    switch (notice.kind) {
        case storeNotices::Kind::recordLeftUnread:
            return formatStr(
                TRANS("游戏记录无法读取，已原样保留：\n%s\n本次游戏使用新的记录，不会保存。")
                    .c_str(),
                notice.path.c_str());
        case storeNotices::Kind::savesFailing:
            return formatStr(TRANS("游戏记录无法保存到：\n%"
                                   "s\n文件夹可能是只读的或已满。游戏继续，但进度不会保留。")
                                 .c_str(),
                             notice.path.c_str());
    }
    return {};
}

// A scene that can hold a message: none while the scenes change over.
bool canShowOver(stage::Node* parent) {
    if (parent) return true;
    stage::Scene* running = stage::Director::shared().getRunningScene();
    // During a fade the running scene is the transition itself, not the scene it leads to.
    return running && !running->getChildren().empty() &&
           !dynamic_cast<stage::TransitionFade*>(running);
}

}  // namespace

void showStoreNotices(stage::Node* parent) {
    // This check comes before take(): notices taken with nowhere to show them would not wait for
    // the next call.
    if (!canShowOver(parent)) return;
    std::string text;
    for (const storeNotices::Notice& notice : storeNotices::take())
        text += (text.empty() ? "" : "\n\n") + noticeText(notice);
    if (!text.empty()) ShowMessage(parent, text, kStoreNoticeSeconds);
}
