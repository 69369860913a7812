// A platform user in a platform ranking: badge or place, head and frames, name, distance and score. The row has no
// buttons, so no add or invite handler of its own.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "platform/vorn/VornTypes.h"
#include "ui/base/Screen.h"
#include "ui/widgets/VipHeadFrame.h"

struct stVornUserData;

class RankCell : public View {
public:
    static float getCellHeight() { return 90; }

    RankCell() { loadLayout("rankcell"); }

    /// `index` counts from 0 in the whole list.
    void setData(stVornUserData* user, int index, bool hasPreviousPageCell, enumRankScoreType scoreType, int value);
    void resetVornData(stVornUserData* user);
    stVornUserData* getDate() const { return m_user; }
    /// 0 to 2 show that badge; another number none.
    void setGoldForTest(int n);

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void updateNobleHeadFrame();

    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_chipNum;
    engine::Ref<engine::Label> m_position;
    engine::Ref<engine::Node> m_line;
    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Sprite> m_gold;
    engine::Ref<engine::Label> m_rankText;
    engine::Ref<engine::Sprite> m_headFrame;
    engine::Ref<engine::Sprite> m_scoreIcon;
    std::array<engine::Ref<engine::Node>, 4> m_effects;
    engine::Ref<VipHdFmFangNode> m_vipFrame;
    stVornUserData* m_user = nullptr;
    enumRankScoreType m_scoreType = enumRankScoreType::PersonalScore;
    int m_value = 0;
    int m_index = 0;
};
