/*
 * Runs the opening and closing movements as action sequences on the dialog's node: one pair scales
 * it, the other slides it. Each first stops the node's running actions, so that an opening and a
 * closing never pull against each other, and a closing calls `done` as its last step.
 */
#include "ui/base/DialogMotion.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

void Utilities::showDialogTransformAnimation(Node* node, Node* dim) {
    node->stopAllActions();
    node->setPosition({});
    node->setScale(0.75f);
    if (dim) {
        dim->setScale(2);  // Still covers the window while the dialog is small.
        dim->setVisible(true);
        // A dim layer in mid-fade is left alone: its passing opacity would be taken for the one to
        // reach.
        if (!dim->hasActions()) {
            const int opacity = dim->opacity();
            dim->setOpacity(0);
            dim->run(act::fadeTo(0.05f, opacity));
        }
    }
    node->run(act::sequence(act::scaleTo(0.1f, 1.01f), act::scaleTo(0.05f, 0.98f), act::scaleTo(0.05f, 1.006f),
                            act::scaleTo(0.05f, 1)));
}

void Utilities::dismissDialogTransformAnimation(Node* node, std::function<void()> done, Node* dim) {
    // This also drops the `done` of an earlier closing that has not finished.
    node->stopAllActions();
    if (dim) dim->run(act::fadeTo(0.1f, 0));
    node->run(act::sequence(act::scaleTo(0.1f, 1.006f), act::scaleTo(0.1f, 0.45f), act::call(std::move(done))));
}

void Utilities::showDialogTransformAnimation2(Node* node, float delay) {
    node->stopAllActions();
    // One window height up, the node waits out of sight until the delay ends.
    node->setPosition({0, windowSize().height});
    node->run(act::sequence(act::delay(delay), act::moveTo(kSlideSeconds, {})));
}

void Utilities::dismissDialogTransformAnimation2(Node* node, std::function<void()> done) {
    node->stopAllActions();
    node->run(act::sequence(act::moveTo(kSlideSeconds, {0, windowSize().height}), act::call(std::move(done))));
}

bool Utilities::onDialogPenetrateThrouth(const Node* node, const Touch& touch) {
    return !node->worldBox().contains(touch.location);
}
