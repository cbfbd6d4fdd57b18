/*
 * Writes seat 0's name, money and rank badge into the menu's nodes; they don't follow later
 * changes, so show must be called again after one.
 */
#include "screens/MenuPlayerPanel.h"

#include "control/BaccaratControl.h"
#include "storage/Localisation.h"
#include "widgets/RankShowSprites.h"

void MenuPlayerPanel::show() const {
    const BaccaratUser player = BaccaratControl::shared().readUserInfo(0);
    if (name) name->setString(player.userName);
    if (money) {
        money->setString(
            formatStr("$%s", BaccaratControl::longlongToCommaStr(player.totalScore).c_str()));
    }
    if (rank) RankShowSprites::show(RankShow::getRank(player.totalScore), 0, rank, {});
}
