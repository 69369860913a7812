// A hint bubble that fades in, stays two seconds and fades out again. It can be used over and over.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/NineSliceSprite.h"

class HintLayer : public engine::Node {
public:
    static engine::Ref<HintLayer> create(std::function<void()> onHidden = {}) {
        return engine::make<HintLayer>(std::move(onHidden));
    }

    explicit HintLayer(std::function<void()> onHidden);

    void showMsg(std::string_view text);

private:
    enum class State { Hidden, Showing, Hiding };

    void showStartAction();
    void hideAction();
    void hideOver();

    engine::Ref<engine::NineSliceSprite> m_bubble;
    engine::Ref<engine::Label> m_label;
    std::function<void()> m_onHidden;
    State m_state = State::Hidden;
};
