// The controller's life: the singleton, start-up, the seats and their readers.
#include "control/BaccaratControl.h"

#include "baccarat/TBaccaratAI.h"
#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"

namespace {

// The bettor of a computer seat before any match configures it.
constexpr BacAIConfig defaultBettorConfig = {
    {100, 1000, 10000}, 100, 20000, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
};

// Level and decks of the table before the first match.
constexpr int startLevel = 1;
constexpr int startDecks = 2;

}  // namespace

BaccaratControl& BaccaratControl::shared() {
    // Published before init runs, so that init's callees may reach shared().
    static BaccaratControl* instance = nullptr;
    if (instance == nullptr) {
        instance = new BaccaratControl();
        instance->init();
    }
    return *instance;
}

BaccaratControl::BaccaratControl() = default;

BaccaratControl::~BaccaratControl() {
    for (BaccaratUser& user : users) delete user.ai;
    delete desktop;
}

void BaccaratControl::init() {
    myPublicRandomize();
    desktop = new TBaccaratDestop();
    desktop->init(baccaratSetting());
    desktop->matchBegin(startLevel, startDecks);
    resetSeats();
    readConfig();
}

void BaccaratControl::resetSeats() {
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        BaccaratUser& user = users[seat];
        user.userName.clear();
        user.guserID.clear();
        user.id = seat;
        user.totalScore = 0;
        user.matchScore = 0;
        user.isComputer = seat != 0;
        delete user.ai;
        user.ai = seat != 0 ? new TBaccaratAI(defaultBettorConfig) : nullptr;
    }
}

TBaccaratDestop* BaccaratControl::getBaccaratDesktop() {
    return desktop;
}

BaccaratUser BaccaratControl::readUserInfo(int seat) {
    return users[seat];
}

std::string BaccaratControl::getUserNameByID(int seat) {
    return users[seat].userName;
}

int64_t BaccaratControl::getUserTotalScore(int seat) {
    return users[seat].totalScore;
}

int64_t BaccaratControl::getUserMatchScore(int seat) {
    return users[seat].matchScore;
}
