// One club's card in the hall: logo, name, level, members against the cap and activity against the next level.
#pragma once

#include <functional>

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

class ClubItem : public View {
public:
    /// `onClick` hears of a tap on the card, which the hall may still take for the end of a swipe.
    explicit ClubItem(std::function<void(const stClubInfomation&)> onClick);

    void setProperty(const stClubInfomation& record);
    const stClubInfomation& record() const { return m_record; }

private:
    void bind(LayoutBindings& layout) override;

    std::function<void(const stClubInfomation&)> m_onClick;
    stClubInfomation m_record;
    engine::Ref<engine::Label> m_name, m_grade, m_content, m_num, m_active;
    engine::Ref<engine::Sprite> m_icon;
};
