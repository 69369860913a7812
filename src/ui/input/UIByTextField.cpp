#include "ui/input/UIByTextField.h"

using namespace engine;

Ref<UIByTextField> UIByTextField::textFieldWithPlaceHolder(std::string_view placeholder, float fontSize) {
    const auto field = make<UIByTextField>(placeholder, fontSize);
    field->openIME();
    return field;
}

UIByTextField::UIByTextField(std::string_view placeholder, float fontSize)
    : CursorField(placeholder, fontSize,
                  {.cursorColor = kBlack, .cursorWidth = 2, .fadeSeconds = 0.25f, .tapSlack = 1}),
      m_overlay(UIByTextLable::create("      ", fontSize)) {
    m_overlay->setOpacity(0);
    m_overlay->setAnchor({});
    m_overlay->setMenuItem(false, true, false);
    m_overlay->setOwningField([this](ENUM_PLATE_TYPE type) { doOpt(type); });
    addChild(m_overlay);
}

void UIByTextField::doOpt(ENUM_PLATE_TYPE type) {
    if (type == ENUM_PLATE_TYPE::Paste) insertText(UIByTextLable::getPlateText());
    if (type == ENUM_PLATE_TYPE::Clear) refreshText("");
}

void UIByTextField::insertText(std::string_view text) {
    if (value().size() + text.size() <= m_maxBytes) CursorField::insertText(text);
}

void UIByTextField::keyboardDetached(bool byReturn) {
    const Ref<Node> alive = this;
    CursorField::keyboardDetached(byReturn);
    if (byReturn && m_checker && m_checker->confirm(value())) refreshText("");
}

void UIByTextField::displayChanged() {
    CursorField::displayChanged();
    if (m_overlay->position().x == cursorX()) return;
    m_overlay->setX(cursorX());
    m_overlay->setOptMenu(false);
}
