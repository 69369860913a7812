// One table of a hall. It stands small and bare until it is faded in; then it shows its seats and can be joined.
#pragma once

#include "engine/widgets/Button.h"
#include "lobby/tables/CHeadNode.h"
#include "proto/RoomList.h"
#include "state/rooms/enumGameRoomType.h"

class CRoomItemCellLayer : public View {
public:
    static constexpr engine::Size kSize{600, 410};

    CRoomItemCellLayer();

    /// Shows the room, faded out.
    void InitControls(const Proto::tRoomBase& room, enumGameRoomType type);
    /// Without players, every seat shows as empty.
    void resetRoomDetailData(bool withPlayers);
    void RequestRefrenshRoomDetailList() const;

    /// Each does nothing when the table is that way already, or on its way there.
    void FadeInControls();
    void FadeOutControls();

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void ReloadLayout(std::string_view name);
    void showTags();
    /// Seats count from 1. Null for an empty one.
    const Proto::tPlayerBrief* GetPlayerData(int seat) const;
    int seatCount() const { return std::min<int>(m_room.capacity, static_cast<int>(m_heads.size())); }
    void fade(bool in, float seconds);
    void onJoinGame();

    Proto::tRoomBase m_room;
    enumGameRoomType m_type = enumGameRoomType::None;
    bool m_isFadedIn = false;

    std::string_view m_layoutName;
    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Sprite> m_backImage;
    engine::Ref<engine::Button> m_btnJoinGame;
    engine::Ref<engine::Label> m_blinds;
    engine::Ref<engine::Node> m_blindsGround;
    engine::Ref<engine::Node> m_tags;
    engine::Ref<engine::Label> m_watchers;
    std::vector<engine::Ref<CHeadNode>> m_heads;
};
