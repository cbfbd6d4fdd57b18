// The generic card table: up to six seats with their piles, one shoe and one
// round recorder. A round advances by operations; each is matched against the
// setting's transition table, a chain of judges decides whether a row is
// taken, and hook chains of handlers do the work. After each accepted
// operation the table offers every seat its next operations and requests the
// automatic ones itself. Games derive from the table and override its judges
// and handlers; the chains always call the most derived override.
#pragma once

#include <cstdint>

#include "cards/TPoker.h"
#include "cards/TPokerCard.h"
#include "cards/TPokerMachine.h"
#include "cards/TPokerOperation.h"
#include "cards/TPokerRecorder.h"
#include "cards/TPokerSetting.h"

class TPokerDestop;

// Which hook table a hook goes into.
enum hookType : int32_t { statusHook = 0, operationHook = 1, judgeHook = 2 };
// When a status or operation hook runs around the change of status.
enum eventPosition : int32_t { beforeEvent = 0, onEvent = 1, afterEvent = 2 };
// How a new hook joins its chain.
enum hookMethodPostion : int32_t { hookFront = 0, hookReplace = 1, hookBack = 2 };

// A handler: (table, operation) -> result.
using TPokerEventMethod = bool (TPokerDestop::*)(TPokerDestop*, TPokerOperation*);
// A judge: (table, transition row, operation) -> the row may be taken.
using TPokerJudgeMethod = bool (TPokerDestop::*)(TPokerDestop*, TPokerRoundConvert,
                                                 TPokerOperation*);

// One entry of a hook chain. Exactly one of the two references is set; a
// reference to a virtual member calls the most derived override.
struct TPokerHookMethod {
    TPokerEventMethod event;
    TPokerJudgeMethod judge;
    int32_t next;  // index of the following entry of the chain, -1 at the end
};

constexpr int kPokerSeatCapacity = 6;
constexpr int kPokerOperTypes = 8;
constexpr int kPokerHookCapacity = 200;
constexpr int kPokerHookSlots = 54;
constexpr int kPokerBufferCapacity = 108;
constexpr uint8_t kPokerNoSeat = 255;

class TPokerDestop {
public:
    bool replaying;  // true while load or loadPokerSuit replays a round
    TPokerHookMethod methods[kPokerHookCapacity];  // hook entries
    int32_t methodNum;                             // entries used
    // Chain heads (-1 empty) per operation type, status and judge index, and
    // per eventPosition; judges use position onEvent only.
    int32_t opEvents[kPokerHookSlots][3];
    int32_t statusEvents[kPokerHookSlots][3];
    int32_t judges[kPokerHookSlots][3];
    TPokerSetting* setting;  // the copy held by the recorder
    // A new table is idle and offers nothing until its first match begins.
    uint8_t dealer = 0;           // leading seat of the round
    uint8_t firstDealer = 0;      // dealer of the first round of a match
    uint8_t currentSeat = 0;      // seat whose turn it is
    int32_t status = statusIdle;  // TPokerStatus
    // Per seat: the operation types it may request now, whether its request
    // for the coming turn is in place, the cards it put this round, and the
    // requested operation type (-1 none) and combination.
    bool allowed[kPokerSeatCapacity][kPokerOperTypes] = {};
    bool requested[kPokerSeatCapacity] = {};
    int32_t putCount[kPokerSeatCapacity] = {};
    int32_t requestType[kPokerSeatCapacity] = {};
    TPokerCardsPoint requestCards[kPokerSeatCapacity] = {};
    // Cards of the pending requests and of the operation running; bufferNum in use.
    int32_t bufferNum = 0;
    TPokerCard buffer[kPokerBufferCapacity];
    TPokerRecorder recorder;
    TPokerMachine shoe;
    TPokerOperation lastPut;            // last accepted put; seat kPokerNoSeat after init
    TPoker pokers[kPokerSeatCapacity];  // the piles, one per seat

    // Generic default setting, default hooks registered.
    TPokerDestop();
    virtual ~TPokerDestop() = default;
    TPokerDestop(const TPokerDestop&) = delete;  // `setting` points into the object itself
    TPokerDestop& operator=(const TPokerDestop&) = delete;

    // Takes the setting (the recorder keeps the copy the table uses), shuffles
    // a new shoe and re-initialises the seats' piles. Hooks stay registered.
    void init(const TPokerSetting& s);
    // Clears every chain and registers the default judges and handlers.
    void registerFunction();
    // Adds a hook to the chain of (type, index, pos): at its front, at its
    // back, or replacing it. Unknown types, indexes or positions, and a full
    // hook table, add nothing.
    void hookStatusMethod(TPokerEventMethod f, hookType type, int index, eventPosition pos,
                          hookMethodPostion how);
    void hookStatusMethod(TPokerJudgeMethod f, hookType type, int index, eventPosition pos,
                          hookMethodPostion how);

    // A new match: fresh recorder at `level`, idle status.
    virtual void matchBegin(int level, int firstDealer);
    // A new round: next recorder round, dealer chosen, shoe shuffled, piles
    // cleared, status statusStart with every seat requesting operStart.
    virtual void roundBegin();
    // Called when the round reaches statusEnd; nothing in the base table.
    virtual void roundEnd();
    // Deals one card to the seat from the shoe (`wanted` may be null).
    virtual TPokerCard dealCard(int seat, TPokerCard* wanted);

    // Default judges: each refuses rows that are not its own.
    virtual bool PokerDefault(TPokerDestop* t, TPokerRoundConvert row, TPokerOperation* op);
    virtual bool JudgeDefault(TPokerDestop* t, TPokerRoundConvert row, TPokerOperation* op);
    virtual bool JudgeDealFinish(TPokerDestop* t, TPokerRoundConvert row, TPokerOperation* op);
    virtual bool JudgeDealerPut(TPokerDestop* t, TPokerRoundConvert row, TPokerOperation* op);
    virtual bool JudgePlayerPass(TPokerDestop* t, TPokerRoundConvert row, TPokerOperation* op);
    virtual bool JudgePlayerDraw(TPokerDestop* t, TPokerRoundConvert row, TPokerOperation* op);

    // Default handlers.
    virtual bool onExecuteDeal(TPokerDestop* t, TPokerOperation* op);
    virtual bool onExecuteDraw(TPokerDestop* t, TPokerOperation* op);
    virtual bool onExecutePut(TPokerDestop* t, TPokerOperation* op);
    virtual bool onExecutePass(TPokerDestop* t, TPokerOperation* op);
    virtual bool onExecuteWait(TPokerDestop* t, TPokerOperation* op);
    virtual bool onExecuteBegin(TPokerDestop* t, TPokerOperation* op);
    virtual bool onExecuteEnd(TPokerDestop* t, TPokerOperation* op);

    // Idle status, empty buffer, dealer and turn on seat 0, every seat requested with type 0.
    void clearStatusInfo();
    // firstDealer in the first round, else the previous round's winner.
    int judgeDealer() const;
    // Runs the current seat's request; does nothing while any seat lacks one.
    void roundDeal();
    // A seat asks for an operation it is offered, with cards it holds; false
    // (nothing changes) otherwise, or when the cards do not fit the buffer.
    bool requestOperation(TPokerOperation op);
    // Applies an operation: takes the first transition row whose judge chain
    // agrees, runs the hooks, moves the turn, offers the next operations and
    // logs it. True when any seat is offered an operation afterwards; false
    // (nothing changes) when no row is taken.
    bool doOperation(TPokerOperation op);
    // The transition search of doOperation with status hooks only; the index
    // of the row taken, -1 when none.
    int roundStatusComputing(TPokerOperation op);
    // Recomputes what each seat is offered and places the automatic requests;
    // the number of offers over all seats.
    int candiateOpersComputing(const TPokerOperation& op);

    static int nextPlayer(int seat, int n);
    static int prevPlayer(int seat, int n);
    // Cards of the opening deal: handCards per seat plus the dealer's extra cards.
    int getTotalDealCardsNum() const;
    // Operation types the seat is offered now.
    int getUserCandiateNum(int seat) const;

    // Run a chain from `head`; the answer of its last hook, true when empty.
    bool executeMethod(int head);
    bool executeEvent(int head, TPokerOperation* op);
    bool executeStatus(int head, TPokerRoundConvert row, TPokerOperation* op);

    // Stores the recorder and the shoe's content into r.
    void save(TPokerRecord* r);
    // Replays a saved round from scratch: r's setting, r's shoe, r's operations.
    // r must not be this table's own recorder.
    void load(TPokerRecord* r);
    // Replays r's operations on r's shoe without resetting the table.
    void loadPokerSuit(TPokerRecord* r);

private:
    int32_t* chainHead(hookType type, int index, eventPosition pos);
    static int32_t chainAt(const int32_t (&table)[kPokerHookSlots][3], int index,
                           eventPosition pos) {
        return index >= 0 && index < kPokerHookSlots ? table[index][pos] : -1;
    }
    // Runs the chain of (index, pos) in one of the event tables, if it has one.
    void fire(const int32_t (&table)[kPokerHookSlots][3], int index, eventPosition pos,
              TPokerOperation* op) {
        const int32_t head = chainAt(table, index, pos);
        if (head != -1) executeEvent(head, op);
    }
    void addHook(TPokerHookMethod entry, hookType type, int index, eventPosition pos,
                 hookMethodPostion how);
    bool callHook(const TPokerHookMethod& m, TPokerRoundConvert row, TPokerOperation* op);
    bool runChain(int head, TPokerRoundConvert row, TPokerOperation* op);
    int findTransition(TPokerOperation& op);
    void runStatusChains(int to, TPokerOperation* op);
    void replay(const TPokerRecord& r);
    int seatCount() const {
        const int n = setting->playerNum;
        return n < 0 ? 0 : (n > kPokerSeatCapacity ? kPokerSeatCapacity : n);
    }
    bool seatInRange(int seat) const { return seat >= 0 && seat < seatCount(); }
};
