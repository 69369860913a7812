// The confirmation of a contact form: it shows what was typed and sends the claim, or hands the contact on.
#pragma once

#include "activity/claim/ContactOrigin.h"
#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class GameActivityConfirm : public Popup {
public:
    /// 1: the next confirmation claims a card-party prize; 0: it exchanges the item selected in the shop.
    static inline int CONFIRMTYPE = 1;

    static GameActivityConfirm* show(const ContactTexts& texts, ContactOrigin origin, int formKind,
                                     engine::Node* parent);

    GameActivityConfirm(const ContactTexts& texts, ContactOrigin origin, int formKind);

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void onClickblack() override {}
    void set();
    void onSure();
    void onReInput();
    void sendActivityClaim(const ClaimedItem& item) const;
    void sendExchange() const;
    void postContact() const;

    ContactTexts m_texts;
    ContactOrigin m_origin;
    int m_formKind;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_phone;
    engine::Ref<engine::Label> m_address;
};
