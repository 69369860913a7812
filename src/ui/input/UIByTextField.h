// A field with a cursor into which a long press pastes the shared clipboard.
#pragma once

#include "ui/input/CursorField.h"
#include "ui/input/TalkLayer.h"
#include "ui/input/UIByTextLable.h"

class UIByTextField : public CursorField {
public:
    /// The keyboard opens at once.
    static engine::Ref<UIByTextField> textFieldWithPlaceHolder(std::string_view placeholder, float fontSize);

    UIByTextField(std::string_view placeholder, float fontSize);

    void refreshText(std::string_view text) { setValue(text); }
    /// The whole of a text that would pass the limit is refused.
    void setMaxBytes(std::size_t bytes) { m_maxBytes = bytes; }
    /// The bar that Enter confirms.
    void setChecker(TalkLayer* checker) { m_checker = checker; }
    void doOpt(ENUM_PLATE_TYPE type);

    void insertText(std::string_view text) override;
    void keyboardDetached(bool byReturn) override;

private:
    void displayChanged() override;

    engine::Ref<UIByTextLable> m_overlay;
    engine::Weak<TalkLayer> m_checker;
    std::size_t m_maxBytes = std::string::npos;
};
