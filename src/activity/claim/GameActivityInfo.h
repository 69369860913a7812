// The contact form: name, mobile number and address, or the mobile number alone, or a wish; checked before the
// confirmation opens.
#pragma once

#include "activity/claim/ContactOrigin.h"
#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class GameActivityInfo : public Popup, public Veziv::UI::TextFiledEvent {
public:
    /// Kind 1 asks for name, mobile number and address; any other for the mobile number alone.
    static engine::Ref<GameActivityInfo> create(int kind, ContactOrigin origin);

    GameActivityInfo(int kind, ContactOrigin origin);

    void setDragonTitle();
    void setText(const ContactTexts& texts);

    /// 0 for eleven digits, 1 for another length, 2 for a character that is no digit.
    static int verifyMsisdn(std::string_view text);
    /// Only a text with characters beyond ASCII passes, as the server wants Chinese names and addresses.
    static bool verifyName(std::string_view text);
    static bool verifyAddr(std::string_view text) { return verifyName(text); }

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override { onCancel(); }

private:
    enum class Field { Phone, Address, Name };

    void bind(LayoutBindings& layout) override;
    void onClickblack() override {}
    void edit(Field field);
    void onTextEditFinish() override;
    void onSumbit();
    void onCancel();
    ContactTexts typed() const;

    int m_kind;
    ContactOrigin m_origin;
    Field m_field = Field::Phone;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_phone;
    engine::Ref<engine::Label> m_address;
    engine::Ref<engine::Label> m_addressTitle;
};
