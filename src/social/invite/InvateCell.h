// A platform user who has the game, in the lists for inviting to the table: head, name, distance, VIP mark and an
// invite button, which waits five minutes after an invitation.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class InvateCell : public View {
public:
    static constexpr float kWidth = 435;
    static constexpr float kHeight = 150;
    static constexpr int kCoolDownSeconds = 300;

    explicit InvateCell(std::function<void(InvateCell&)> invite);

    void reset(std::string_view name, std::string_view distance, bool isGirl, bool isVip);
    /// Disabled with a time counts down from that time.
    void setInviteEnable(bool enabled, std::int64_t time);
    engine::Sprite& head() const { return *m_head; }
    bool isInviteEnabled() const { return m_inviteButton->isEnabled(); }

private:
    void bind(LayoutBindings& layout) override;
    void countDwonTimer();

    std::function<void(InvateCell&)> m_invite;
    engine::Ref<engine::Node> m_headBorder;
    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_distance;
    engine::Ref<engine::Button> m_inviteButton;
    engine::Ref<engine::Label> m_countDown;
    engine::Ref<engine::Sprite> m_frame;
    engine::Ref<engine::Sprite> m_vipIcon;
    std::int64_t m_inviteTime = 0;
};
