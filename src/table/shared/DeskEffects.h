// Small motions and pop-ups that the desk and the seats share.
#pragma once

#include <initializer_list>

#include "engine/action/Actions.h"
#include "ui/text/TalkFrame.h"
#include "ui/widgets/ChipNode.h"

namespace deskEffects {

engine::Action after(float seconds, std::function<void()> callback);
/// Scales to each factor in turn, in `seconds` each.
engine::Action scaleThrough(std::initializer_list<float> scales, float seconds);
/// How something small settles after it has appeared.
engine::Action settle();
/// Bounces a banner in, holds it for `hold` seconds, and blows it away in `leave`.
engine::Action bannerShow(float hold, float leave);

/// A dark ground behind the node, so that it reads over cards and names.
void addPlate(engine::Node& node, engine::Size size);
/// Lets an amount rise from a point of `parent` and vanish, after resting for `hold` seconds.
ChipNode* showRisingAmount(engine::Node& parent, engine::Point at, std::string_view text, float hold = 0,
                           float rise = 30);
/// The same amount made ahead: it waits off the stage and rises once it is added, at `at` of its parent, with the
/// z-order that `showRisingAmount` gives.
engine::Ref<ChipNode> makeRisingAmount(engine::Point at, std::string_view text, float hold = 0, float rise = 30);
inline constexpr int kRisingAmountOrder = 10;

/// The layer that holds the desk, its controls and its dialogs.
engine::Node* tableLayer();
/// Above the desk and below the table's controls.
inline constexpr int kAboveDesk = -1;
/// A speech bubble on the table layer, with its bottom corner at a point of the window.
void showSpeech(std::string_view text, engine::Point world, TalkFrame::Direction direction, int zOrder = kAboveDesk);

}  // namespace deskEffects
