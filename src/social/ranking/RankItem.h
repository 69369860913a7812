// One row of the rank panel: place, head, name and score. Rows are 900 wide and 100 high.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "state/features/RankData.h"
#include "ui/base/Screen.h"

class RankItem : public View {
public:
    static constexpr engine::Size kSize{900, 100};

    RankItem() { loadLayout("rankitem"); }

    /// `index` counts from 0 in the whole list.
    void setProperty(int index, const RankData::RankDataStruct& row, RankType type);
    const RankData::RankDataStruct& row() const { return m_row; }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Sprite> m_medal;
    engine::Ref<engine::Label> m_place;
    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::Sprite> m_frame;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_score;
    engine::Ref<engine::Sprite> m_icon;
    RankData::RankDataStruct m_row;
};
