/*
 * Runs two actions on one child picture: an endless swap of its two frames, and a single bounce
 * that ends by removing the whole node.
 */
#include "table/chat/Face.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"

namespace {

constexpr float kStep = 0.05f;
constexpr float kFrameSeconds = 0.2f;
constexpr float kMargin = 10;

}  // namespace

engine::Ref<Face> Face::create(int id) {
    // Checked here because the constructor builds picture names from the id unchecked.
    if (id < 0 || id >= kCount) return nullptr;
    return engine::make<Face>(id);
}

std::string Face::pictureOf(int id, bool second) {
    // Ids count from 0, pictures from 1: id 0 gives face_1.png and face_1b.png.
    return fmt::format("face_{}{}.png", id + 1, second ? "b" : "");
}

Face::Face(int id) : Sprite("head_mask_self.png") {
    using namespace engine::act;
    setOpacity(0);
    // Otherwise the picture would inherit the opacity 0 of this node.
    setCascadeOpacity(false);
    const auto picture = engine::make<Sprite>(pictureOf(id));
    picture->setPosition(picture->size().center() + engine::Point{kMargin, kMargin});
    picture->setScale(0);
    picture->setOpacity(0);
    addChild(picture);
    picture->run(forever(animate({pictureOf(id), pictureOf(id, true)}, kFrameSeconds)));
    // Adds up to kSeconds: 0.05 fade, 8 × 0.05 bounce, 1 wait, 0.5 growth and 0.4 fade make 2.35.
    std::vector<engine::Action> bounce;
    bounce.push_back(fadeIn(kStep));
    for (const float scale : {1.2f, 0.9f, 1.1f, 0.97f, 1.03f, 0.99f, 1.01f, 1.0f})
        bounce.push_back(scaleTo(kStep, scale));
    bounce.push_back(delay(1));
    bounce.push_back(scaleTo(0.5f, 1.5f));
    bounce.push_back(fadeOut(0.4f));
    bounce.push_back(call([this] { removeFromParent(); }));
    picture->run(sequence(std::move(bounce)));
}
