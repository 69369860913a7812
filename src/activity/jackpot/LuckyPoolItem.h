// One winner of the jackpot: head, name, amount, when it was won and the five cards that won it.
#pragma once

#include <array>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "proto/TableExtras.h"
#include "ui/base/Screen.h"
#include "ui/cards/CardNode.h"

class LuckyPoolItem : public View {
public:
    LuckyPoolItem();

    void setProperty(const Proto::tBonusList& winner);
    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void showUser();

    std::array<engine::Ref<CardNode>, 5> m_cards;
    engine::Ref<engine::Label> m_chip;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_time;
    engine::Ref<engine::Sprite> m_headBorder;
    engine::Ref<engine::Sprite> m_head;
    std::string m_account;
    bool m_userShown = false;
};
