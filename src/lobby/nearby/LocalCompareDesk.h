// One page of the nearby tables: a hall's room cell for one self-built table. It redraws its own seats when their
// players come, and tells the scene when the strip is turned to it.
#pragma once

#include <functional>

#include "lobby/tables/CRoomItemCellLayer.h"
#include "ui/base/Screen.h"
#include "ui/lists/Page.h"

class LocalCompareDesk : public LayoutOwner<Page> {
public:
    using PageAction = std::function<void(LocalCompareDesk&)>;

    LocalCompareDesk(const Proto::tRoomBase& room, PageAction pageAction);

    Proto::RoomID roomId() const { return m_roomId; }
    CRoomItemCellLayer& cell() const { return *m_cell; }

    void focus() override {
        if (m_pageAction) m_pageAction(*this);
    }
    void onEventDone(Event id, const EventData& data) override;

private:
    engine::Ref<CRoomItemCellLayer> m_cell;
    Proto::RoomID m_roomId;
    PageAction m_pageAction;
};
