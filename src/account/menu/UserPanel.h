// What the main menu shows of the player: name, head, chips, master level, and the counts of mails and tasks.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "ui/base/QxLayoutReader.h"
#include "ui/widgets/VipHeadFrame.h"

// A plain helper rather than a node: it holds references to nodes of the menu's layout. They are
// empty until bind has run, and every update follows them unchecked.
class UserPanel {
public:
    void bind(LayoutBindings& layout);

    void updateUserInfo();
    // Draws the packaged head without asking for the channel type; updateUserInfo makes that
    // choice.
    void updateHead();
    void updateNobleFrame();
    // Not part of updateUserInfo, so it has to be called separately when tasks or activities
    // change.
    void updateTaskNum();

private:
    void updateMailBadge();
    void updateMasterLevel(int score);
    void updateRank(int rank, int trend);

    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_id;
    engine::Ref<engine::Label> m_chips;
    engine::Ref<engine::Label> m_masterScore;
    engine::Ref<engine::Node> m_relief;
    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::Sprite> m_headFrame;
    engine::Ref<VipHdFmFangNode> m_vipFrame;
    // At most one of the two mail badges is visible, depending on the width of the number.
    engine::Ref<engine::Node> m_narrowMailBadge;
    engine::Ref<engine::Node> m_wideMailBadge;
    engine::Ref<engine::Label> m_mailCount;
    engine::Ref<engine::Node> m_taskBadge;
    engine::Ref<engine::Label> m_taskCount;
    engine::Ref<engine::Label> m_level;
    engine::Ref<engine::Sprite> m_levelPicture;
    engine::Ref<engine::Sprite> m_levelGround;
    engine::Ref<engine::Progress> m_levelProgress;
    std::array<engine::Ref<engine::Sprite>, 5> m_stars;
    engine::Ref<engine::Label> m_rank;
    engine::Ref<engine::Sprite> m_trend;
};
