#include "table/desk/ChipsSprite.h"

#include <utility>

#include "engine/action/Actions.h"
#include "ui/base/Pictures.h"

using namespace engine;

namespace {

constexpr float kChipThickness = 3;
/// A stack of more chips than this flies faster, so that it takes no longer.
constexpr std::size_t kUnhurriedChips = 4;

}  // namespace

void ChipsSprite::setChips(std::int64_t amount, bool red) {
    m_amount = amount;
    Utilities::changeChipsSprite(this, amount, red);
}

float ChipsSprite::playAnimation(Point to, float seconds, bool collapse, enumChipMoveFadeType fade) {
    const std::size_t count = children().size();
    float duration = seconds;
    for (std::size_t i = 0; i < count; ++i) {
        duration = count > kUnhurriedChips ? seconds * kUnhurriedChips / count : seconds;
        seconds += i / 10.f;

        Node& chip = *children()[i];
        const Point target = to - position() + Point{0, collapse ? 0 : kChipThickness * i};
        Action flight = act::easeInOut(act::moveTo(duration, target));
        if (fade == enumChipMoveFadeType::FadeIn) {
            chip.setOpacity(0);
            flight = act::spawn(std::move(flight), act::fadeIn(duration));
        } else if (fade == enumChipMoveFadeType::FadeOut) {
            flight = act::spawn(std::move(flight), act::fadeOut(duration));
        }
        if (i + 1 == count) {
            flight = act::sequence(std::move(flight), act::call([this] { backCall(); }));
        } else if (collapse) {
            flight = act::sequence(std::move(flight), act::hide());
        }
        chip.stopAllActions();
        chip.run(std::move(flight));
    }
    return duration;
}

void ChipsSprite::stop() {
    for (const Ref<Node>& chip : children()) chip->stopAllActions();
    setVisible(false);
}

void ChipsSprite::backCall() {
    const Ref<Node> alive = this;  // The callback may take the stack off the stage.
    // Moved out while it runs, since it may set another, and not copied, since a copy of a callback allocates.
    Callback callback = std::exchange(m_callback, nullptr);
    if (callback) callback(*this);
    if (!m_callback) m_callback = std::move(callback);
}
