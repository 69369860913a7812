// The platform photos of a player full screen, one page each, swiped sideways. A tap on a page closes it.
#pragma once

#include <vector>

#include "account/profile/CPhotoCell.h"
#include "ui/base/Popup.h"
#include "ui/lists/JumpScrollView.h"

struct stVornUserBaseData;

class CPhotoViewer : public Popup {
public:
    /// The caller adds it to its panel. The photos are copied.
    static engine::Ref<CPhotoViewer> create(const stVornUserBaseData& user, int index);

    CPhotoViewer(const stVornUserBaseData& user, int index);

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override { onCloseMe(); }

    int currentPage() const { return m_scroll->getCurPageIdx(); }
    const std::vector<engine::Ref<CPhotoCell>>& pages() const { return m_pages; }

private:
    void entered() override;
    void onCellJumped();
    void onCellClick();
    void onCloseMe();

    int m_startIndex;
    engine::Ref<JumpScrollView> m_scroll;
    std::vector<engine::Ref<CPhotoCell>> m_pages;
};
