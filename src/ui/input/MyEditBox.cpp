/*
 * Provides a text field that runs its whole content through the word filter after each insertion.
 * Passwords are exempt.
 */
#include "ui/input/MyEditBox.h"

#include "common/text/TalkKeyWordFilter.h"
#include "engine/core/Utf8.h"

using namespace engine;

Ref<MyEditBox> MyEditBox::createWithPlaceHolder(std::string_view placeholder, Size size, Align align, float fontSize,
                                                Ref<NineSliceSprite> background) {
    const auto box = make<MyEditBox>(placeholder, fontSize);
    box->setBox(size);
    box->setAlign(align);
    if (background) {
        background->setSize(size);
        background->setPosition(size.center());
        // The negative order puts the background behind the text.
        box->addChild(background, -1);
    }
    return box;
}

MyEditBox::MyEditBox(std::string_view placeholder, float fontSize) : TextField(placeholder, fontSize) {
    setLimitLen(2000);
}

void MyEditBox::setString(std::string_view text) {
    // A text that is too long leaves the old value in place; nothing is cut.
    if (utf8::length(text) <= maxLength()) setValue(text);
}

void MyEditBox::setAsPassword(bool password) {
    m_password = password;
    setMask(password ? "*" : "");
}

void MyEditBox::insertText(std::string_view text) {
    TextField::insertText(text);
    // Filters the full value rather than the new part, so a word completed over several insertions
    // is found too.
    const std::string filtered = TalkKeyWordFilter::getIntance()->filter(value());
    if (m_password || filtered == value()) return;  // Masking words would change a password unseen.
    setValue(filtered);
    // Called once the masked text is in place, so a listener reads that one.
    if (onChanged) onChanged();
}
