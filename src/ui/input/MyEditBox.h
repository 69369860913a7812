// The field of the keyboard's input bar. It masks banned words as they are typed.
#pragma once

#include "engine/nodes/NineSliceSprite.h"
#include "engine/widgets/TextField.h"

class MyEditBox : public engine::TextField {
public:
    static engine::Ref<MyEditBox> createWithPlaceHolder(std::string_view placeholder, engine::Size size,
                                                        engine::Align align, float fontSize,
                                                        engine::Ref<engine::NineSliceSprite> background = nullptr);

    explicit MyEditBox(std::string_view placeholder = "", float fontSize = 24);

    const std::string& getText() const { return value(); }
    /// Ignores a text that reaches the limit.
    void setString(std::string_view text);
    /// The text stays shorter than `characters`.
    void setLimitLen(std::size_t characters) { setMaxLength(characters > 0 ? characters - 1 : 0); }
    void setAsPassword(bool password);
    bool isPassword() const { return m_password; }
    engine::Rect rect() const { return box(); }

    void insertText(std::string_view text) override;

private:
    bool m_password = false;
};
