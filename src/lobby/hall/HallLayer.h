// What the main hall and the city hall share: the paged tables, and what shows in their place while there are none.
#pragma once

#include "engine/nodes/Label.h"
#include "lobby/hall/RoomPages.h"
#include "lobby/tables/RoomPager.h"
#include "ui/base/Screen.h"

class HallLayer : public Screen {
public:
    /// Chooses the rooms anew. The tables stay where they are when the same rooms come out.
    void ResetRoomData(const RoomFilter& filter);
    /// Redraws the seats of the current table.
    void resetRoomDetailData();
    /// Each is null while there is no table.
    CRoomItemCellLayer* GetCurrentTableViewCell() const { return m_pager->currentTable(); }
    const Proto::tRoomBase* getRoomBaseData() const { return m_pager->currentRoom(); }

    void onEventDone(Event id, const EventData& data) override;

protected:
    static constexpr int kConsoleOrder = 1;

    /// In seconds.
    struct Timing {
        float restBeforeFadeIn;
        float longestWait;
    };

    explicit HallLayer(Timing timing);

    virtual RoomPages choosePages(const CRoomListData::RoomMap& listed, const RoomFilter& filter) const = 0;
    virtual void pagesChosen(enumGameRoomType, const std::vector<Proto::tRoomBase>&) {}
    /// Where the tables open; 0 for at the first.
    virtual int rememberedOffset() const { return 0; }

    RoomPager& pager() const { return *m_pager; }

private:
    void bind(LayoutBindings& layout) override;
    void RsetRoomTableViewPosition() { m_pager->showChoiceAt(rememberedOffset()); }
    void showOutcome(RoomPages::Outcome outcome);

    float m_longestWait;
    RoomFilter m_filter;
    engine::Ref<RoomPager> m_pager;
    engine::Ref<engine::Label> m_waitTextLabel;
    engine::Ref<engine::Node> m_spinner;
};
