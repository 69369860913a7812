// One contribution option: the chips given, and the points and activity they earn.
#pragma once

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "ui/base/Screen.h"

class ClubContriCell : public View {
public:
    ClubContriCell();

    void setPorperty(const stClubContriInfo& option);
    void setSelected(bool selected) { m_backBg->setVisible(selected); }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Node> m_backBg;
    engine::Ref<engine::Label> m_zhuanzhenTTF, m_addClubActive, m_addGongXiDu;
};
