// One dragon ball of the hunt: its picture and name, and either its holder with the time he keeps it, or a button to
// the ball's picture. Every row hides its add-friend button, so a row has no friend request behind it.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "proto/Props.h"
#include "ui/base/Screen.h"

class DragonItem : public View {
public:
    DragonItem();

    void setProperty(const Proto::ball_Player& standing);
    void onEventDone(Event id, const EventData& data) override;

    /// "%d天" for a day or more, rounded up; otherwise whole hours, at least one.
    static std::string timeLeftText(std::int64_t seconds);

    std::uint16_t propID() const { return m_propID; }

private:
    void bind(LayoutBindings& layout) override;
    void showUnheld();
    void showHeld(const Proto::ball_Player& standing, std::int64_t secondsLeft);
    void onFollow();

    engine::Ref<engine::Sprite> m_bg;
    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Sprite> m_ownerSprite;
    engine::Ref<engine::Label> m_star;
    engine::Ref<engine::Label> m_ownerName;
    engine::Ref<engine::Node> m_ownerLv;
    engine::Ref<engine::Button> m_getBtn;
    engine::Ref<engine::Button> m_followBtn;
    engine::Ref<engine::Button> m_addFbtn;
    engine::Ref<engine::Label> m_day;
    engine::Ref<engine::Node> m_dayTTF;
    Proto::CharID m_holder = 0;
    std::uint16_t m_propID = 0;
    std::string m_account;
    /// Whether the platform knows the holder; only then may he be followed.
    bool m_holderKnown = false;
};
