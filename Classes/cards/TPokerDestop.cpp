/*
 * Runs a card table as a state machine driven by the rows of its setting. requestOperation checks
 * and parks a seat's choice; roundDeal waits until no seat is pending, then passes the current
 * seat's choice to doOperation. That finds the first row whose judges accept, runs hook chains
 * around the status change, works out what the seats may do next and logs the operation. Judges
 * and handlers share one table, chained by index. Parked and dealt cards share one buffer, emptied
 * after an operation. Loading a record sends its log through the same doOperation.
 */
#include "cards/TPokerDestop.h"

#include <algorithm>
#include <iterator>

namespace {

TPokerCardsPoint emptyCombination() {
    return TPokerCardsPoint{0, 0, 0, pokerEmptyCard(), nullptr};
}

bool positionInRange(int pos) {
    return pos >= beforeEvent && pos <= afterEvent;
}

}  // namespace

TPokerDestop::TPokerDestop() : replaying(false), methodNum(0) {
    init(pokerDefaultSetting());
    // init() leaves the hook table alone, so it has to be filled here before any operation can
    // find a judge.
    registerFunction();
}

void TPokerDestop::init(const TPokerSetting& s) {
    // The hook table is left alone: its chains stay registered, and new hooks
    // keep going after the entries in use.
    recorder.init(&s);
    shoe.init(s);
    lastPut = TPokerOperation{};
    lastPut.seat = kPokerNoSeat;
    // Points at the recorder's own copy, so assigning a whole record to the recorder, as load()
    // does, also changes the setting in force. It is set before the seats are given theirs.
    setting = &recorder.setting;
    for (int seat = 0, seats = seatCount(); seat < seats; ++seat) pokers[seat].init(*setting);
}

void TPokerDestop::registerFunction() {
    // An index of -1 means no entry: it ends a chain and marks an empty chain head.
    std::fill(std::begin(methods), std::end(methods), TPokerHookMethod{nullptr, nullptr, -1});
    methodNum = 0;
    for (int i = 0; i < kPokerHookSlots; ++i) {
        for (int pos = 0; pos < 3; ++pos)
            opEvents[i][pos] = statusEvents[i][pos] = judges[i][pos] = -1;
    }
    const TPokerJudgeMethod defaultJudges[] = {
        &TPokerDestop::PokerDefault,    &TPokerDestop::JudgeDefault,
        &TPokerDestop::JudgeDealFinish, &TPokerDestop::JudgeDealerPut,
        &TPokerDestop::JudgePlayerPass, &TPokerDestop::JudgePlayerDraw,
    };
    // The position in the list is the judge number that transition rows use, so JudgeDealFinish is
    // judge 2. Reordering the list would send rows to other judges.
    for (int i = 0; i < 6; ++i) hookStatusMethod(defaultJudges[i], judgeHook, i, onEvent, hookBack);
    const TPokerEventMethod operationHandlers[] = {
        &TPokerDestop::onExecuteDeal, &TPokerDestop::onExecuteDraw, &TPokerDestop::onExecutePut,
        &TPokerDestop::onExecutePass, &TPokerDestop::onExecuteWait, &TPokerDestop::onExecuteBegin,
    };
    // The handlers must stand in the numeric order of the operations from operDeal on, since entry
    // i is hooked to operDeal + i.
    for (int i = 0; i < 6; ++i)
        hookStatusMethod(operationHandlers[i], operationHook, operDeal + i, onEvent, hookBack);
    hookStatusMethod(&TPokerDestop::onExecuteEnd, statusHook, statusEnd, onEvent, hookBack);
}

int32_t* TPokerDestop::chainHead(hookType type, int index, eventPosition pos) {
    // A null result makes addHook drop the hook, so a bad slot or position never touches the
    // tables.
    if (index < 0 || index >= kPokerHookSlots || !positionInRange(pos)) return nullptr;
    switch (type) {
        case statusHook:
            return &statusEvents[index][pos];
        case operationHook:
            return &opEvents[index][pos];
        case judgeHook:
            return &judges[index][pos];
    }
    return nullptr;
}

void TPokerDestop::addHook(TPokerHookMethod entry, hookType type, int index, eventPosition pos,
                           hookMethodPostion how) {
    int32_t* head = chainHead(type, index, pos);
    // The caller is not told when a hook is dropped for a bad slot or a full table.
    if (!head || methodNum >= kPokerHookCapacity) return;
    const int32_t e = methodNum;
    methods[e] = entry;
    methods[e].next = -1;
    switch (how) {
        case hookBack:
            if (*head == -1) {
                *head = e;
            } else {
                int32_t last = *head;
                while (methods[last].next != -1) last = methods[last].next;
                methods[last].next = e;
            }
            break;
        case hookFront:
            // The old head is linked behind the new entry before the head moves, or the rest of
            // the chain would be lost.
            methods[e].next = *head;
            *head = e;
            break;
        // The replaced entries become unreachable from this head but keep their places in the
        // table, so repeated replacing uses up its capacity.
        case hookReplace:
            *head = e;
            break;
    }
    ++methodNum;
}

void TPokerDestop::hookStatusMethod(TPokerEventMethod f, hookType type, int index,
                                    eventPosition pos, hookMethodPostion how) {
    addHook(TPokerHookMethod{f, nullptr, -1}, type, index, pos, how);
}

void TPokerDestop::hookStatusMethod(TPokerJudgeMethod f, hookType type, int index,
                                    eventPosition pos, hookMethodPostion how) {
    addHook(TPokerHookMethod{nullptr, f, -1}, type, index, pos, how);
}

bool TPokerDestop::callHook(const TPokerHookMethod& m, TPokerRoundConvert row,
                            TPokerOperation* op) {
    if (m.judge) return (this->*m.judge)(this, row, op);
    if (m.event) return (this->*m.event)(this, op);
    // An entry with no function counts as success.
    return true;
}

bool TPokerDestop::runChain(int head, TPokerRoundConvert row, TPokerOperation* op) {
    // All entries of a chain run, and the last one's answer is the result. A judge hooked at the
    // back can therefore overrule the default: false followed by true gives true. An empty chain
    // gives true.
    bool result = true;
    // The walk is bounded by the table size, so a chain can never loop.
    for (int e = head, steps = 0; e >= 0 && e < kPokerHookCapacity && steps < kPokerHookCapacity;
         e = methods[e].next, ++steps)
        result = callHook(methods[e], row, op);
    return result;
}

bool TPokerDestop::executeMethod(int head) {
    TPokerOperation blank{};
    return runChain(head, TPokerRoundConvert{}, &blank);
}

bool TPokerDestop::executeEvent(int head, TPokerOperation* op) {
    return runChain(head, TPokerRoundConvert{}, op);
}

bool TPokerDestop::executeStatus(int head, TPokerRoundConvert row, TPokerOperation* op) {
    return runChain(head, row, op);
}

void TPokerDestop::matchBegin(int level, int firstDealerSeat) {
    recorder.init(setting);
    recorder.matchLevel = level;
    firstDealer = static_cast<uint8_t>(firstDealerSeat);
    // Leaves firstDealer alone, so the seat set just above is still there when the first round
    // picks its dealer.
    clearStatusInfo();
}

void TPokerDestop::roundBegin() {
    recorder.newRound();
    // Resets dealer, seat and status, so the real values have to be assigned after it.
    clearStatusInfo();
    dealer = static_cast<uint8_t>(judgeDealer());
    firstDealer = currentSeat = dealer;
    shoe.shuffle();
    for (int seat = 0, seats = seatCount(); seat < seats; ++seat) pokers[seat].clear();
    status = statusStart;
}

// Does nothing itself; onExecuteEnd calls it when statusEnd is entered.
void TPokerDestop::roundEnd() {}

TPokerCard TPokerDestop::dealCard(int, TPokerCard* wanted) {
    return shoe.deal(wanted);
}

bool TPokerDestop::PokerDefault(TPokerDestop*, TPokerRoundConvert, TPokerOperation*) {
    return true;
}

bool TPokerDestop::JudgeDefault(TPokerDestop*, TPokerRoundConvert, TPokerOperation*) {
    return true;
}

bool TPokerDestop::JudgeDealFinish(TPokerDestop*, TPokerRoundConvert row, TPokerOperation*) {
    if (row.from != statusDeal || row.operation != operDeal) return false;
    const int dealt = shoe.total - shoe.remain;
    // Judges run before the operation is carried out, so the deal being judged is not yet in
    // `dealt`; hence n - 1. With n 11 and one card per deal, 9 dealt stays in statusDeal, while at
    // 10 this deal brings the last card and the dealer's put follows.
    const int n = getTotalDealCardsNum();
    if (row.to == statusDeal) return dealt < n - 1;
    if (row.to == statusDealerPut) return dealt >= n - 1;
    return false;
}

bool TPokerDestop::JudgeDealerPut(TPokerDestop*, TPokerRoundConvert row, TPokerOperation* op) {
    if (row.from != statusDealerPut || row.operation != operPut || !seatInRange(op->seat))
        return false;
    // The cards are still in the hand when this is judged, so they are subtracted here. Putting 3
    // of 3 cards leaves 0 and leads to statusEnd.
    const int left = pokers[op->seat].hand.size - op->combination.cardNum;
    if (row.to == statusFollow) return left > 0;
    if (row.to == statusEnd) return left <= 0;
    return false;
}

bool TPokerDestop::JudgePlayerPass(TPokerDestop*, TPokerRoundConvert row, TPokerOperation*) {
    if (row.from != statusFollow || row.operation != operPass) return false;
    // currentSeat has not advanced yet, so the next seat is worked out here. With four seats,
    // dealer 1 and seat 0 passing, the next is the dealer, so the passing ends and the dealer
    // draws.
    const int next = nextPlayer(currentSeat, setting->playerNum);
    if (row.to == statusFollow) return next != dealer;
    if (row.to == statusDealerDraw) return next == dealer;
    return false;
}

bool TPokerDestop::JudgePlayerDraw(TPokerDestop*, TPokerRoundConvert row, TPokerOperation*) {
    if (row.from != statusPlayerDraw || row.operation != operDraw) return false;
    const int next = nextPlayer(currentSeat, setting->playerNum);
    // Drawing goes round the table until the turn would come back to the dealer, who then puts.
    if (row.to == statusPlayerDraw) return next != dealer;
    if (row.to == statusDealerPut) return next == dealer;
    return false;
}

bool TPokerDestop::onExecuteDeal(TPokerDestop*, TPokerOperation* op) {
    // Limited to the room left in the buffer, so a deal near its end hands out fewer cards.
    const int n = std::clamp(setting->dealStep, 0, kPokerBufferCapacity - bufferNum);
    op->combination.cardNum = static_cast<uint8_t>(n);
    op->combination.cards = &buffer[bufferNum];
    if (!seatInRange(op->seat)) return false;
    // Decided before the loop, because keyCard is overwritten with every card dealt.
    const bool any = op->combination.keyCard == pokerEmptyCard();
    TPokerCard wanted = op->combination.keyCard;
    for (int i = 0; i < n; ++i) {
        const TPokerCard card = dealCard(op->seat, any ? nullptr : &wanted);
        pokers[op->seat].get(card);
        buffer[bufferNum + i] = card;
        op->combination.keyCard = card;
    }
    bufferNum += n;
    return true;
}

bool TPokerDestop::onExecuteDraw(TPokerDestop*, TPokerOperation* op) {
    if (!seatInRange(op->seat) || bufferNum >= kPokerBufferCapacity) return false;
    TPokerCard wanted = op->combination.keyCard;
    const bool any = wanted == pokerEmptyCard();
    const TPokerCard card = dealCard(op->seat, any ? nullptr : &wanted);
    // The empty card has count 0: the combination then holds no cards and the seat receives
    // nothing, though the buffer entry is still used.
    op->combination.cardNum = static_cast<uint8_t>(card.count);
    op->combination.keyCard = card;
    op->combination.cards = &buffer[bufferNum];
    buffer[bufferNum++] = card;
    if (card.count != 0) pokers[op->seat].get(card);
    return true;
}

bool TPokerDestop::onExecutePut(TPokerDestop*, TPokerOperation* op) {
    if (!seatInRange(op->seat) || !pokers[op->seat].put(op->combination)) return false;
    // Counted after the pile has accepted the put, so a refused one adds nothing.
    putCount[op->seat] += op->combination.cardNum;
    return true;
}

bool TPokerDestop::onExecutePass(TPokerDestop*, TPokerOperation*) {
    return true;
}

bool TPokerDestop::onExecuteWait(TPokerDestop*, TPokerOperation*) {
    return true;
}

bool TPokerDestop::onExecuteBegin(TPokerDestop*, TPokerOperation*) {
    return true;
}

bool TPokerDestop::onExecuteEnd(TPokerDestop*, TPokerOperation*) {
    roundEnd();
    return true;
}

void TPokerDestop::clearStatusInfo() {
    bufferNum = 0;
    status = statusIdle;
    dealer = 0;
    currentSeat = 0;
    for (int seat = 0, seats = seatCount(); seat < seats; ++seat) {
        // Marks all seats as having answered with operStart. After roundBegin the first roundDeal
        // therefore goes straight through and starts the round from the dealer's seat, with no
        // request needed.
        requested[seat] = true;
        putCount[seat] = 0;
        requestType[seat] = operStart;
        requestCards[seat] = emptyCombination();
    }
}

int TPokerDestop::judgeDealer() const {
    const int round = recorder.roundIndex;
    // The first round uses the seat given to matchBegin. Later ones read the stored winner, round
    // 3 from rounds[2]. Beyond the recorder's capacity firstDealer is used again, which roundBegin
    // had set to the latest dealer, so the dealer stays.
    if (round <= 1) return firstDealer;
    if (round - 1 >= kPokerRecorderRounds) return firstDealer;
    return recorder.rounds[round - 1].winner;
}

void TPokerDestop::roundDeal() {
    for (int seat = 0, seats = seatCount(); seat < seats; ++seat)
        if (!requested[seat]) return;
    if (!seatInRange(currentSeat)) return;
    // Only the current seat's choice is carried out; the other seats' answers merely let the round
    // go on.
    TPokerCardsPoint combination = requestCards[currentSeat];
    // A request without cards still points into the buffer, so the pointer is cleared.
    if (combination.cardNum == 0) combination.cards = nullptr;
    doOperation(TPokerOperation{requestType[currentSeat], combination, currentSeat});
}

bool TPokerDestop::requestOperation(TPokerOperation op) {
    // Seat and type index the arrays below, so they are checked first. All refusals come before
    // anything is stored, leaving an earlier request in place.
    if (!seatInRange(op.seat) || op.type < 0 || op.type >= kPokerOperTypes) return false;
    if (!allowed[op.seat][op.type]) return false;
    const int n = op.combination.cardNum;
    if (n > 0 && (!op.combination.cards || !pokers[op.seat].haveThisPoker(op.combination)))
        return false;
    if (bufferNum + n > kPokerBufferCapacity) return false;
    requested[op.seat] = true;
    requestType[op.seat] = op.type;
    requestCards[op.seat] = op.combination;
    // The cards are copied into the table's buffer, so the caller's array need not outlive the
    // call. They last until doOperation resets bufferNum; a second request before that takes
    // further room.
    requestCards[op.seat].cards = &buffer[bufferNum];
    for (int i = 0; i < n; ++i) buffer[bufferNum + i] = op.combination.cards[i];
    bufferNum += n;
    return true;
}

int TPokerDestop::findTransition(TPokerOperation& op) {
    const TPokerConvertTable& table = setting->roundConverts;
    const int rows = std::clamp(table.num, 0, kPokerSettingRowCapacity);
    const int from = status;
    const int type = op.type;
    // The first accepted row wins, so the order of rows matters when several judges would accept.
    // One status and operation may have several rows, such as going on dealing or moving to the
    // dealer's put.
    for (int i = 0; i < rows; ++i) {
        const TPokerRoundConvert& row = table.rows[i];
        if (row.from != from || row.operation != type) continue;
        const int32_t head = chainAt(judges, row.judge, onEvent);
        // A row whose judge number has no chain is passed over, although an empty chain would
        // answer true.
        if (head == -1) continue;
        if (executeStatus(head, row, &op)) return i;
    }
    return -1;
}

void TPokerDestop::runStatusChains(int to, TPokerOperation* op) {
    fire(statusEvents, to, beforeEvent, op);
    // Hooks at beforeEvent still see the old status, the later ones the new.
    status = to;
    fire(statusEvents, to, onEvent, op);
    fire(statusEvents, to, afterEvent, op);
}

// The result tells whether any seat has something to do next, not whether the operation ran: false
// comes back both when no row fits and when the operation was carried out but nothing is offered
// after it.
bool TPokerDestop::doOperation(TPokerOperation op) {
    const int index = findTransition(op);
    if (index < 0) return false;
    const TPokerRoundConvert row = setting->roundConverts.rows[index];
    fire(opEvents, op.type, beforeEvent, &op);
    fire(statusEvents, row.to, beforeEvent, &op);
    // Changed after the "before" hooks and ahead of the handlers, so a handler such as
    // onExecutePut already runs in the new status, whereas its judge saw the old one.
    status = row.to;
    fire(opEvents, op.type, onEvent, &op);
    fire(statusEvents, row.to, onEvent, &op);
    fire(opEvents, op.type, afterEvent, &op);
    fire(statusEvents, row.to, afterEvent, &op);
    // Dealer and current seat must be final before the offers are computed, since the rules are
    // matched against both.
    if (row.takeDealer) dealer = op.seat;
    if (op.type == operPut) lastPut = op;
    if (row.advanceSeat)
        currentSeat = static_cast<uint8_t>(nextPlayer(currentSeat, setting->playerNum));
    const int offers = candiateOpersComputing(op);
    // Logged after the handlers, so a drawn card is recorded in keyCard, and before the buffer is
    // given up for new requests.
    recorder.logOperation(op);
    bufferNum = 0;
    return offers > 0;
}

// Moves the status and runs its hooks only: no operation hooks, no change of seat and no log
// entry. Returns the row used, or -1 when none fits.
int TPokerDestop::roundStatusComputing(TPokerOperation op) {
    const int index = findTransition(op);
    if (index >= 0) runStatusChains(setting->roundConverts.rows[index].to, &op);
    return index;
}

int TPokerDestop::candiateOpersComputing(const TPokerOperation&) {
    for (int seat = 0, seats = seatCount(); seat < seats; ++seat) {
        // Drops what the seats had asked for or been allowed under the previous status.
        requested[seat] = false;
        requestType[seat] = -1;
        std::fill(std::begin(allowed[seat]), std::end(allowed[seat]), false);
    }
    const TPokerCandidateTable& table = setting->candidateRules;
    const int rules = std::clamp(table.num, 0, kPokerSettingRowCapacity);
    const int now = status;
    int total = 0;
    for (int seat = 0, seats = seatCount(); seat < seats; ++seat) {
        const bool isDealer = seat == dealer;
        const bool isCurrent = seat == currentSeat;
        int offered = 0;
        // Stays true for a seat no rule matches, so that seat counts as having answered and cannot
        // hold up roundDeal.
        bool automatic = true;
        int last = operStart;
        for (int i = 0; i < rules; ++i) {
            const TPokerCandidateRule& rule = table.rules[i];
            if (rule.status != now || rule.forDealer != isDealer || rule.forCurrent != isCurrent)
                continue;
            if (rule.operation >= 0 && rule.operation < kPokerOperTypes)
                allowed[seat][rule.operation] = true;
            // Counts matching rules, including one whose operation number is out of range and so
            // is not allowed above.
            ++offered;
            last = rule.operation;
            if (!rule.automatic) automatic = false;
        }
        // With two or more offers the seat has to choose, even if all of them are automatic.
        if (offered > 1) automatic = false;
        if (automatic) {
            requested[seat] = true;
            // One automatic offer is taken on the seat's behalf, so roundDeal can go on without a
            // requestOperation.
            requestType[seat] = last;
            requestCards[seat] = emptyCombination();
        }
        total += offered;
    }
    return total;
}

int TPokerDestop::nextPlayer(int seat, int n) {
    return seat < n - 1 ? seat + 1 : 0;
}

int TPokerDestop::prevPlayer(int seat, int n) {
    return seat > 0 ? seat - 1 : n - 1;
}

int TPokerDestop::getTotalDealCardsNum() const {
    // Four seats with 5 cards and a dealer with 6 make 5 * 4 + (6 - 5) = 21.
    return setting->handCards * setting->playerNum + (setting->dealerCards - setting->handCards);
}

int TPokerDestop::getUserCandiateNum(int seat) const {
    if (!seatInRange(seat)) return 0;
    // Counts different operations, so two rules offering the same one count once here but twice in
    // candiateOpersComputing.
    return static_cast<int>(std::count(std::begin(allowed[seat]), std::end(allowed[seat]), true));
}

void TPokerDestop::save(TPokerRecord* r) {
    *r = recorder;
    // Has to follow the copy above, which would otherwise overwrite the box with the recorder's.
    r->box = shoe.box;
}

void TPokerDestop::load(TPokerRecord* r) {
    replaying = true;
    const TPokerSetting saved = r->setting;
    init(saved);
    clearStatusInfo();
    shoe.loadPokerSuit(r->box);
    // Comes after init(), which sets the recorder up afresh. The log and card counts then go back
    // to 0 because the replay logs the operations again.
    recorder = *r;
    recorder.logNum = 0;
    recorder.storeNum = 0;
    if (r->logNum > 0) {
        // clearStatusInfo left the table idle; the log is replayed from the start of a round.
        status = statusStart;
        replay(*r);
    }
    replaying = false;
}

void TPokerDestop::loadPokerSuit(TPokerRecord* r) {
    replaying = true;
    shoe.loadPokerSuit(r->box);
    recorder.box = r->box;
    // Setting, status and hands are not reset here, so the replay goes on from the state the table
    // is in.
    recorder.logNum = 0;
    recorder.storeNum = 0;
    if (r->logNum > 0) replay(*r);
    replaying = false;
}

void TPokerDestop::replay(const TPokerRecord& r) {
    // Reads the first entry unchecked, so callers make sure the log is not empty. Its seat becomes
    // the dealer.
    dealer = currentSeat = r.log[0].seat;
    TPokerCard cards[kPokerRecorderCardCapacity];
    const int storeNum = std::clamp(r.storeNum, 0, kPokerRecorderCardCapacity);
    // Operations carry writable card pointers while the record is const, so they point into this
    // local copy.
    std::copy(r.cardStore, r.cardStore + storeNum, cards);
    for (int i = 0; i < r.logNum && i < kPokerRecorderLogCapacity; ++i) {
        TPokerOperation op = r.log[i];
        const int start = r.logCardIndex(i);
        // A card range running past the stored cards is treated as no cards, so nothing is read
        // beyond the copied part.
        const bool hasCards =
            op.combination.cardNum > 0 && start + op.combination.cardNum <= storeNum;
        op.combination.cards = hasCards ? &cards[start] : nullptr;
        if (!hasCards) op.combination.cardNum = 0;
        // A logged draw holds the card drawn as keyCard, so the replay asks the shoe for that
        // card.
        doOperation(op);
    }
}
