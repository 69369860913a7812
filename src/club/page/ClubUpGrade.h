// What the next level costs and gives, and the request to reach it. The server weighs the costs.
#pragma once

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class ClubUpGrade : public Popup {
public:
    static engine::Ref<ClubUpGrade> createClubUpGrade(const stClubInfomation& record) {
        return engine::make<ClubUpGrade>(record);
    }

    explicit ClubUpGrade(const stClubInfomation& record);

private:
    void bind(LayoutBindings& layout) override;
    void upgrade();

    stClubInfomation m_club;
    engine::Ref<engine::Label> m_reUpNum, m_doUpNum, m_doUpPersonLabel, m_doUpAssetLabel, m_upGradeNum, m_upAssetNum,
        m_upActiveNum;
};
