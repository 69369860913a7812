// The server's notices. parseNoticeMarkup reads their titles and bodies.
#pragma once

#include <vector>

#include "proto/Social.h"

class BBSDataManager {
public:
    static BBSDataManager* shareBBSDataManager() {
        static auto* instance = new BBSDataManager;
        return instance;
    }

    const std::vector<Proto::stSystemBBSEx>& getBBSList() const { return m_notices; }
    /// Replaces the list.
    void GetData(const Proto::ListView<Proto::stSystemBBSListS>& notices) {
        m_notices.assign(notices.begin(), notices.end());
        ++m_updates;
    }
    void addBBS(const Proto::stSystemBBSEx& notice) { m_notices.push_back(notice); }

    /// How many lists have arrived since the last logout.
    int updateTims() const { return m_updates; }
    /// For a logout, which the notices themselves survive.
    void clearDatas() { m_updates = 0; }

private:
    std::vector<Proto::stSystemBBSEx> m_notices;
    int m_updates = 0;
};
