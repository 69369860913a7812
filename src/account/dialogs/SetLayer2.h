// Takes a redeem code to the login server, which answers with a toast and, for a good code, with chips.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class SetLayer2 : public Popup, private Veziv::UI::TextFiledEvent {
public:
    static void show(engine::Node* parent) { engine::make<SetLayer2>()->open(parent); }

    SetLayer2();

    /// A code has fewer bytes than this.
    static constexpr std::size_t kTooLong = 33;

private:
    void bind(LayoutBindings& layout) override;
    void exited() override;
    void onTextEditFinish() override;
    void onOK();
    engine::Node* getBackGround() const override { return m_touchBox; }
    void onClickblack() override { removeFromParent(); }

    engine::Ref<engine::Label> m_textWrite;
    engine::Ref<engine::Node> m_touchBox;
};
