#include "account/dialogs/CFeedbackLayer.h"

#include "platform/vorn/CVornGenerate.h"
#include "ui/dialogs/MyToast.h"

using Veziv::UI::TextFiled;

namespace {

constexpr std::pair<const char*, const char*> kTypes[] = {
    {"m_btnPay", "onPayQtClick"},     {"m_btnAccount", "onAccountQtClick"}, {"m_btnSuggest", "onSuggestQtClick"},
    {"m_btnLostObj", "onObjQtClick"}, {"m_btnOther", "onOtherQtClick"},
};

}  // namespace

CFeedbackLayer::CFeedbackLayer() : Popup(Stacking::None) {
    loadLayout("feedbacklayer");
}

void CFeedbackLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite", "dim");
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        layout.member(kTypes[i].first, m_typeButtons[i]);
        layout.handler(kTypes[i].second, [this, i] { onClickFeedBackType(static_cast<enumFeedBackType>(i)); });
    }
    layout.member("callBtn", m_callButton);
    layout.member("feedbackText", m_text);
    layout.handler("input", [this] {
        // While the keyboard is open its line shows the text, and the form does not.
        TextFiled::getIntance()->m_pCurrentEvent = this;
        TextFiled::getIntance()->show();
        TextFiled::getIntance()->setText(m_text->text());
        m_text->setText("");
    });
    layout.handler("onOkClick", [this] { onOkClick(); });
    layout.handler("CloseBtn", [this] { close(); });
}

void CFeedbackLayer::entered() {
    Popup::entered();
    onClickFeedBackType(enumFeedBackType::Payment);
    m_callButton->setX(m_typeButtons[0]->position().x);
}

void CFeedbackLayer::exited() {
    Popup::exited();
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

void CFeedbackLayer::onTextEditFinish() {
    m_text->setText(TextFiled::getIntance()->getText());
}

void CFeedbackLayer::onClickFeedBackType(enumFeedBackType type) {
    for (std::size_t i = 0; i < m_typeButtons.size(); ++i)
        m_typeButtons[i]->setEnabled(static_cast<enumFeedBackType>(i) != type);
    m_type = type;
}

void CFeedbackLayer::onOkClick() {
    if (m_text->text().empty()) return MyToast::sendeToast("请输入反馈");
    CVornGenerate::sharedVornGenerate()->onFeedBack(m_text->text(), static_cast<int>(m_type));
    close();
}
