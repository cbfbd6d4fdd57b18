// Names of the game's data files and of every section and key in them, the
// passphrase they are stored under, and the values the game works with where
// a key is absent. config.dat is read-only game data in the bundle; custom.dat
// is the player's document in the writable directory.
#pragma once

#include <string>

namespace gamedata {

inline constexpr char kConfigFile[] = "config.dat";
inline constexpr char kCustomFile[] = "custom.dat";
inline constexpr char kLanguageFile[] = "language.txt";

// The passphrase of config.dat and custom.dat: a build setting
// (BACCARAT_DATA_PASSPHRASE) unless replaced at start-up.
const std::string& passphrase();
void setPassphrase(const std::string& value);

// config.dat "system": constants.
namespace System {
inline constexpr char kSection[] = "system";
inline constexpr char kDefaultUserName[] = "defaultUserName";  // string, guest's Chinese name
inline constexpr char kDefaultUserID[] = "defaultUserID";      // string, guest identifier
inline constexpr char kGiftInit[] = "giftInit";                // int64, money of a new record
inline constexpr char kCurrentMaxLevel[] = "currentMaxLevel";  // int, absent: no match begins
inline constexpr char kPlayerNum[] = "playerNum";              // int, computer seats (<= 5)
inline constexpr char kStar3Base[] = "star3Base";              // int, 0 or absent: 4
inline constexpr char kGiftWait[] = "giftWait";                // int, seconds of the gift wait
inline constexpr char kGiftEach[] = "giftEach";                // int, money of one gift
inline constexpr char kDownloadAddress[] = "downloadAddress";  // string, ends the share message
inline constexpr int kDefaultStar3Base = 4;
}  // namespace System

// "star3Base" as the game uses it: 4 when the stored value is 0 or absent.
int effectiveStar3Base(int stored);

// config.dat "baseScore": array indexed by level number (element 0 unused).
namespace BaseScore {
inline constexpr char kSection[] = "baseScore";
inline constexpr char kSuitNum[] = "suitNum";        // int, decks in the shoe
inline constexpr char kJetton1[] = "jetton1";        // int, smallest chip and entry money
inline constexpr char kJetton2[] = "jetton2";        // int, middle chip
inline constexpr char kJetton3[] = "jetton3";        // int, largest chip
inline constexpr char kHighestPay[] = "highestPay";  // int64, bet ceiling
}  // namespace BaseScore

// config.dat "computerUser": profiles sorted by "level".
namespace ComputerUser {
inline constexpr char kSection[] = "computerUser";
inline constexpr char kLevel[] = "level";      // int
inline constexpr char kName[] = "name";        // string, Chinese display name
inline constexpr char kEnName[] = "enName";    // string, other languages; seat identifier
inline constexpr char kId[] = "id";            // int, portrait "girl-%d.jpg"
inline constexpr char kCourage[] = "courage";  // number
inline constexpr char kPlayerValue[] = "playerValue";
inline constexpr char kBankerValue[] = "bankerValue";
inline constexpr char kTieValue[] = "tieValue";
inline constexpr char kPlayerPairValue[] = "playerPairValue";
inline constexpr char kBankerPairValue[] = "bankerPairValue";
}  // namespace ComputerUser

// config.dat "achievement": at most 22 definitions in display order.
namespace Achievement {
inline constexpr char kSection[] = "achievement";
inline constexpr char kName[] = "name";      // string, identifier "grp.baccarat.Achievement..."
inline constexpr char kPic[] = "pic";        // string, badge picture
inline constexpr char kZh[] = "zh";          // string, Chinese description
inline constexpr char kEn[] = "en";          // string, English description
inline constexpr char kIsHide[] = "isHide";  // int, 1: hidden until earned
inline constexpr int kHidden = 1;
inline constexpr int kMaxCount = 22;
}  // namespace Achievement

// "setting": defaults in config.dat, the player's own in custom.dat.
namespace Setting {
inline constexpr char kSection[] = "setting";
inline constexpr char kMusicVolume[] = "musicVolume";    // number 0..1
inline constexpr char kEffectVolume[] = "effectVolume";  // number 0..1
inline constexpr char kVoiceVolume[] = "voiceVolume";    // number, 1 on, 0 off
inline constexpr char kSqueezeCards[] = "squeezeCards";  // number, 1 on, 0 (or absent) off
inline constexpr char kFastPlay[] = "fastPlay";  // bool, the round's animations at half time
}  // namespace Setting

// custom.dat "userInfo": device-wide markers and one record per player identifier.
namespace UserInfo {
inline constexpr char kSection[] = "userInfo";
inline constexpr char kLastUserID[] = "lastUserID";  // string, absent: first run
inline constexpr char kGiftTime[] = "giftTime";      // int, countdown start, 0: none
inline constexpr char kPlayDate[] = "playDate";      // int, day number of the last settled round
inline constexpr char kSignInDate[] = "signInDate";  // int, day number of the last sign-in
}  // namespace UserInfo

// A player record, the member of "userInfo" named by the player's identifier.
namespace PlayerRecord {
inline constexpr char kUserName[] = "userName";      // string
inline constexpr char kGuserID[] = "guserID";        // string, written, never read back
inline constexpr char kTotalScore[] = "totalScore";  // int64, money
inline constexpr char kLevel[] = "level";            // int, highest level cleared
inline constexpr char kPrestige[] = "prestige";      // int64, days played
inline constexpr char kUserStar[] = "userStar";      // array of 40 int, index = level
inline constexpr int kUserStarCount = 40;
inline constexpr int kEarned = 1;  // value of an earned achievement member
}  // namespace PlayerRecord

// custom.dat "history": per player identifier, an object of the player's last
// matches and rewards. Optional: a document without it has no history yet.
namespace History {
inline constexpr char kSection[] = "history";
inline constexpr char kMatches[] = "matches";  // array of matches, oldest first
inline constexpr char kRewards[] = "rewards";  // array of rewards, oldest first
// A match.
inline constexpr char kLevel[] = "level";              // int
inline constexpr char kStart[] = "start";              // int64, seconds since 1970 UTC
inline constexpr char kEnd[] = "end";                  // int64, of the last settled round
inline constexpr char kMoneyBefore[] = "moneyBefore";  // int64
inline constexpr char kMoneyAfter[] = "moneyAfter";    // int64; also of a reward
inline constexpr char kStars[] = "stars";              // int, -1 in play or lost
inline constexpr char kEnded[] = "ended";              // bool, false while in play
inline constexpr char kRounds[] = "rounds";            // array of rounds
// A round.
inline constexpr char kPlayerCards[] = "player";       // array of [suit, value]
inline constexpr char kBankerCards[] = "banker";       // array of [suit, value]
inline constexpr char kPlayerPoint[] = "playerPoint";  // int 0-9
inline constexpr char kBankerPoint[] = "bankerPoint";  // int 0-9
inline constexpr char kWinner[] = "winner";            // int, 0 Player, 1 Banker, 2 Tie
inline constexpr char kPlayerPair[] = "playerPair";    // bool
inline constexpr char kBankerPair[] = "bankerPair";    // bool
inline constexpr char kStake[] = "stake";              // array of 5 int64, by bet area
inline constexpr char kNet[] = "net";                  // int64, the player's net
// A reward.
inline constexpr char kKind[] = "kind";      // "dailyShare" or "casinoGift"
inline constexpr char kTime[] = "time";      // int64
inline constexpr char kAmount[] = "amount";  // int64
inline constexpr char kDailyShare[] = "dailyShare";
inline constexpr char kCasinoGift[] = "casinoGift";
}  // namespace History

}  // namespace gamedata
