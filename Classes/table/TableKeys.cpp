#include "table/TableKeys.h"

#include "baccarat/BaccaratType.h"
#include "frame/CCBMyReader.h"
#include "stage/application/Director.h"
#include "table/CCdesktop.h"

namespace {

// The table, when it is the running screen and no pop-up is over it.
CCdesktop* tableInFront() {
    stage::Scene* scene = stage::Director::shared().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    for (const auto& child : scene->getChildren()) {
        if (child->getTag() == CCBMyReader::kPopUpTag) return nullptr;
    }
    return dynamic_cast<CCdesktop*>(scene->getChildren().front().get());
}

// The bet area of a letter key, or -1.
int areaOf(char letter, bool shift) {
    switch (letter) {
        case 'p':
            return shift ? BaccaratPlayerPair : BaccaratPlayer;
        case 'b':
            return shift ? BaccaratBankerPair : BaccaratBanker;
        case 't':
            return shift ? -1 : BaccaratTie;
        default:
            return -1;
    }
}

bool characterPressed(CCdesktop& table, const stage::KeyPress& key) {
    if (key.character >= '1' && key.character <= '3') {
        table.pickChip(key.character - '1');
        return true;
    }
    if (const int area = areaOf(key.character, key.shift); area >= 0) {
        table.betOnArea(area);
        return true;
    }
    // A button's own call-back gets its item as sender; the table stands in for it.
    if (key.character == 'r') {
        table.sameClick(&table);
        return true;
    }
    if (key.character == 'c') {
        table.cleanClick(&table);
        return true;
    }
    return false;
}

}  // namespace

bool tableKeyPressed(const stage::KeyPress& key) {
    CCdesktop* table = tableInFront();
    if (!table) return false;
    stage::RefPtr<stage::Node> keep(table);
    switch (key.key) {
        case stage::Key::Space:
        case stage::Key::Enter:
            // Cards waiting for the player's squeeze turn over; else the round is dealt.
            if (table->squeeze().isWaiting()) {
                table->openWaitingCards();
            } else {
                table->playClick(table);
            }
            return true;
        case stage::Key::Backspace:
            table->undoLastChip();
            return true;
        case stage::Key::F1:
            table->helpClick(table);
            return true;
        case stage::Key::Character:
            return characterPressed(*table, key);
        default:
            return false;
    }
}
