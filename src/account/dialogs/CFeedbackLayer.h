// A feedback text of one of five kinds, handed to the platform. The text is typed into the shared text field, which
// stands in for an edit box of the form's own: while it is open the form's label is empty.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

enum class enumFeedBackType { Payment, Account, Suggestion, LostItem, Other };

class CFeedbackLayer : public Popup, private Veziv::UI::TextFiledEvent {
public:
    static void showFeedbackLayer(engine::Node* parent) { engine::make<CFeedbackLayer>()->open(parent); }

    CFeedbackLayer();

    enumFeedBackType type() const { return m_type; }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void onTextEditFinish() override;
    void onClickFeedBackType(enumFeedBackType type);
    void onOkClick();
    void onClickblack() override {}

    std::array<engine::Ref<engine::Button>, 5> m_typeButtons;
    engine::Ref<engine::Node> m_callButton;
    engine::Ref<engine::Label> m_text;
    enumFeedBackType m_type = enumFeedBackType::Payment;
};
