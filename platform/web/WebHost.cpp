/*
 * Serves as the game's host in a browser by reusing the desktop host, with sharing replaced by a
 * clipboard copy.
 */
#include "WebHost.h"

#include "WebPage.h"
#include "bridge/HostCallbacks.h"
#include "storage/Localisation.h"

namespace web {

// No picture: a page cannot write into the user's folders.
WebHost::WebHost() : desktop::DesktopHost({}) {}

WebHost& WebHost::shared() {
    static WebHost host;
    return host;
}

std::string WebHost::downloadAddress() {
    return pageAddress();
}

// The second argument is ignored; shareCallback runs only when the clipboard answers.
void WebHost::shareContent(const std::string& message, const std::string&) {
    copyToClipboard(message, [](bool copied) {
        shareCallback(copied, copied ? TRANS("分享的文字已复制到剪贴板。")
                                     : TRANS("分享的文字无法复制到剪贴板。"));
    });
}

}  // namespace web

GameHost& platformGameHost() {
    return web::WebHost::shared();
}
