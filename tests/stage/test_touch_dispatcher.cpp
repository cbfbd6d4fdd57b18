// Touch ordering: lowest priority number first, the last registered first
// among equals, swallowing, moves and ends only to the claimer, and handlers
// added or removed while a touch is handed out.
#include <functional>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/nodes/Layer.h"

namespace stage::testing {
namespace {

// Writes what it receives into a shared journal.
struct Recorder : TouchDelegate {
    // The journal is kept by reference and shared between recorders, so one list shows the order
    // across all of them. It must outlive each recorder.
    Recorder(std::string name, std::vector<std::string>& journal, bool claims = true)
        : name(std::move(name)), journal(journal), claims(claims) {}
    // The hook runs before the answer is read, so it can still change whether this very touch is
    // claimed; the two-finger test relies on that.
    bool onTouchBegan(Touch&) override {
        journal.push_back(name + " began");
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(Touch&) override { journal.push_back(name + " moved"); }
    void onTouchEnded(Touch&) override {
        journal.push_back(name + " ended");
        if (onEnded) onEnded();
    }
    void onTouchCancelled(Touch&) override { journal.push_back(name + " cancelled"); }

    std::string name;
    std::vector<std::string>& journal;
    bool claims;
    // The hooks are optional: an empty function tests as false and is skipped.
    std::function<void()> onBegan;
    std::function<void()> onEnded;
};

class TouchDispatcherTest : public StageTest {
protected:
    // Bound when the fixture is constructed, which is before SetUp runs.
    TouchDispatcher& dispatcher = Director::shared().getTouchDispatcher();
    std::vector<std::string> journal;
};

// All five decline, so although each is registered as swallowing, the search goes through the
// whole list. At -128 the later "late" comes before "menu", -127 follows, and at 0 the later "b0"
// comes before "a0". Nobody claimed the touch, so the tap's release leaves no entry.
TEST_F(TouchDispatcherTest, LowerNumbersFirstAndTheLastRegisteredFirstAmongEquals) {
    Recorder layerA("a0", journal, false), layerB("b0", journal, false),
        menu("menu", journal, false), modal("modal", journal, false),
        late("late-128", journal, false);
    dispatcher.addTargetedDelegate(&layerA, 0, true);
    dispatcher.addTargetedDelegate(&menu, -128, true);
    dispatcher.addTargetedDelegate(&layerB, 0, true);
    dispatcher.addTargetedDelegate(&modal, -127, true);
    dispatcher.addTargetedDelegate(&late, -128, true);
    driver->tap({10, 10});
    EXPECT_EQ(journal, (std::vector<std::string>{"late-128 began", "menu began", "modal began",
                                                 "b0 began", "a0 began"}));
}

// The last argument of the registration is the swallowing flag. "first" claims without it, so
// "second" is still asked; "second" claims with it, so "third" never hears of the touch.
TEST_F(TouchDispatcherTest, ASwallowingClaimEndsTheSearchAndANonSwallowingOneDoesNot) {
    Recorder first("first", journal), second("second", journal), third("third", journal);
    dispatcher.addTargetedDelegate(&third, 5, true);
    dispatcher.addTargetedDelegate(&second, 1, true);
    dispatcher.addTargetedDelegate(&first, 0, false);
    driver->touchDown({1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"first began", "second began"}));
}

// Being asked is not enough to get the rest of a touch: "declines" is asked first, yet receives
// neither the move nor the end.
TEST_F(TouchDispatcherTest, MovesAndTheEndGoOnlyToTheClaimers) {
    Recorder declines("declines", journal, false), claims("claims", journal);
    dispatcher.addTargetedDelegate(&claims, 1, true);
    dispatcher.addTargetedDelegate(&declines, 0, true);
    driver->touchDown({1, 1});
    driver->touchMove({5, 5});
    driver->touchUp({6, 6});
    driver->touchMove({7, 7});  // no touch any more: nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"declines began", "claims began", "claims moved",
                                                 "claims ended"}));
}

TEST_F(TouchDispatcherTest, TwoFingersAreHandedOutSeparately) {
    Recorder left("left", journal), right("right", journal);
    int seen = 0;
    // The counter is 0 for the first finger, which gives true, and 1 for the second, which gives
    // false. So finger 1 stays with "left", which swallows it, and finger 2 passes on to "right".
    left.onBegan = [&] { left.claims = seen++ == 0; };  // claims the first finger only
    dispatcher.addTargetedDelegate(&right, 1, true);
    dispatcher.addTargetedDelegate(&left, 0, true);
    driver->touchDown({1, 1}, 1);
    driver->touchDown({2, 2}, 2);
    // Only the ends matter from here. The fingers lift in reverse order, so each end must find its
    // claimer by the finger's number and not by the order of the presses.
    journal.clear();
    driver->touchUp({2, 2}, 2);
    driver->touchUp({1, 1}, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"right ended", "left ended"}));
}

// The first tap is swallowed by "dialog", whose hook removes it while its end is being delivered.
// The second tap therefore reaches "below", which had seen nothing of the first.
TEST_F(TouchDispatcherTest, AHandlerRemovedDuringItsOwnCallBackIsNotCalledAgain) {
    Recorder dialog("dialog", journal), below("below", journal);
    dialog.onEnded = [&] { dispatcher.removeDelegate(&dialog); };
    dispatcher.addTargetedDelegate(&below, 0, true);
    dispatcher.addTargetedDelegate(&dialog, -128, true);
    driver->tap({3, 3});
    driver->tap({3, 3});
    EXPECT_EQ(journal, (std::vector<std::string>{"dialog began", "dialog ended", "below began",
                                                 "below ended"}));
}

TEST_F(TouchDispatcherTest, HandlersRemovedOrAddedDuringABeginAreSafe) {
    Recorder first("first", journal, false), second("second", journal), added("added", journal);
    // The hook changes the list in the middle of a search: "second", next in line, must no longer
    // be asked, and "added" must wait for the next touch even though its priority of 5 is still to
    // come.
    first.onBegan = [&] {
        dispatcher.removeDelegate(&second);
        dispatcher.addTargetedDelegate(&added, 5, true);
    };
    dispatcher.addTargetedDelegate(&second, 1, true);
    dispatcher.addTargetedDelegate(&first, 0, true);
    driver->tap({3, 3});
    EXPECT_EQ(journal, (std::vector<std::string>{"first began"}));
    // Without the hook the second tap leaves the list alone. "first" declines again, "second" is
    // gone, and "added" takes the touch to its end.
    first.onBegan = nullptr;
    driver->tap({3, 3});
    EXPECT_EQ(journal.back(), "added ended");
}

// After the first two calls "b" would be asked first. Registering "a" again makes it the latest at
// priority 0, so it goes ahead, and its single entry in the journal shows that it is not listed
// twice.
TEST_F(TouchDispatcherTest, RegisteringAgainMovesTheHandlerToItsNewPriority) {
    Recorder a("a", journal, false), b("b", journal, false);
    dispatcher.addTargetedDelegate(&a, 0, true);
    dispatcher.addTargetedDelegate(&b, 0, true);
    dispatcher.addTargetedDelegate(&a, 0, true);
    EXPECT_EQ(dispatcher.getPriority(&a), 0);
    driver->tap({1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"a began", "b began"}));
}

// A layer registers while it is in the running scene, and a layer inside a
// modal layer (entering after it) is asked before it at the same priority.
TEST_F(TouchDispatcherTest, LayersRegisterOnEnteringAndUnregisterOnLeaving) {
    // Despite its name it declines each touch, so that the search goes on and both layers write
    // their names.
    struct ClaimingLayer : Layer {
        std::vector<std::string>* journal = nullptr;
        std::string name;
        bool onTouchBegan(Touch&) override {
            journal->push_back(name);
            return false;
        }
    };
    RefPtr<ClaimingLayer> modal(new ClaimingLayer());
    RefPtr<ClaimingLayer> inner(new ClaimingLayer());
    // The pairs hold copies of the references, so the settings reach the same two layers.
    for (auto& [layer, name] : {std::pair{modal, "modal"}, std::pair{inner, "inner"}}) {
        layer->journal = &journal;
        layer->name = name;
        layer->setTouchPriority(-128);
        layer->setTouchEnabled(true);
    }
    // Joined before either is in the scene, so both layers enter with the one addChild below.
    // Enabling touches earlier has not registered them yet.
    modal->addChild(inner);
    EXPECT_FALSE(dispatcher.isRegistered(modal.get()));
    scene->addChild(modal);
    driver->tap({1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"inner", "modal"}));
    // Removing the outer layer takes the inner one out of the scene too, so both must be
    // unregistered.
    modal->removeFromParent();
    EXPECT_FALSE(dispatcher.isRegistered(modal.get()));
    EXPECT_FALSE(dispatcher.isRegistered(inner.get()));
}

// The second press uses the same finger number with no release between. "first" now declines it,
// and the old claim must not survive: the release that follows reaches nobody, and no cancel is
// written either.
TEST_F(TouchDispatcherTest, AFingerThatBeginsAgainLosesItsOldClaim) {
    Recorder first("first", journal), second("second", journal, false);
    dispatcher.addTargetedDelegate(&second, 1, true);
    dispatcher.addTargetedDelegate(&first, 0, true);
    driver->touchDown({1, 1});
    first.claims = false;
    driver->touchDown({2, 2});  // the end of the first press was lost
    driver->touchUp({2, 2});
    EXPECT_EQ(journal, (std::vector<std::string>{"first began", "first began", "second began"}));
}

TEST_F(TouchDispatcherTest, TouchesAreDroppedWhileDispatchIsOff) {
    Recorder handler("h", journal);
    dispatcher.addTargetedDelegate(&handler, 0, true);
    dispatcher.setDispatchEvents(false);
    driver->tap({1, 1});
    // The switch sits on the shared director's dispatcher, so it is put back before the test ends.
    dispatcher.setDispatchEvents(true);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace stage::testing
