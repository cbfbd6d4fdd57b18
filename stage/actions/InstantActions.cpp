/*
 * The effect of each action lies in update, which ignores the progress given, so it is the same
 * whether step or an enclosing sequence calls it. Stopping undoes nothing: a hidden node stays
 * hidden.
 */
#include "stage/actions/InstantActions.h"

#include "stage/nodes/Node.h"

namespace stage {

RefPtr<CallFunc> CallFunc::create(std::function<void()> callback) {
    return RefPtr<CallFunc>(new CallFunc(std::move(callback)));
}

void CallFunc::update(float) {
    // An empty function is accepted and simply does nothing.
    if (callback) callback();
}

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> callback) {
    return RefPtr<CallFuncN>(new CallFuncN(std::move(callback)));
}

void CallFuncN::update(float) {
    if (callback && target) callback(target);
}

RefPtr<Show> Show::create() {
    return RefPtr<Show>(new Show());
}
void Show::update(float) {
    if (target) target->setVisible(true);
}

RefPtr<Hide> Hide::create() {
    return RefPtr<Hide>(new Hide());
}
void Hide::update(float) {
    if (target) target->setVisible(false);
}

}  // namespace stage
