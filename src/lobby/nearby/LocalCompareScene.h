// The self-built tables near the player, one to a page: who owns the table in view, how far away he is, its blinds
// and buy-in, two filters, a fast start, the dialog that opens a table of the player's own, the shop and the way back.
// No scene type leads here; it is opened by name.
#pragma once

#include <optional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "lobby/nearby/DeskJumpMenu.h"
#include "platform/vorn/VornUser.h"
#include "ui/base/Screen.h"

class LocalCompareScene : public Screen {
public:
    /// Which tables show: the numbers are those of getFilter().
    enum Filter { kAll = 0, kNotLocked = 1, kNotFull = 2, kNeither = 3 };

    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    /// Puts the scene in place of the running one. The scene manager then knows no type of scene to be running, so
    /// that the way back to the main menu is a change of scene like any other.
    static void show();
    static engine::Ref<LocalCompareScene> create() { return engine::make<LocalCompareScene>(); }

    LocalCompareScene();

    /// The self-built tables that the filter lets through, by their ids.
    static std::vector<Proto::tRoomBase> updateRooms(int filter);
    int getFilter() const;
    void initDesk(int filter);

    const std::vector<Proto::tRoomBase>& rooms() const { return m_rooms; }
    Proto::RoomID focusedRoomId() const { return m_focusedRoomId; }
    DeskJumpMenu& desks() const { return *m_desks; }

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override { onBack(); }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;

    void onDeskFocus(LocalCompareDesk& desk);
    LocalCompareDesk* focusedDesk() const;
    const Proto::tRoomBase* focusedRoom() const;
    /// The blinds and buy-in of the table in view, and its owner once the platform has him; `ask` asks for him.
    void setHouseOwnerData(bool ask);
    void setOwnerData(const stVornUserBaseData& owner, const std::string& distance);
    void clearOwnerPanel();

    void onHideLockDesk();
    void onHideFullDesk();
    bool showsLockedRoom(Proto::RoomID roomId) const;
    void showFilterLooks();
    void onClickHead();
    void openOwnerProfile();
    void onFastStart();
    void enterRoom(Proto::RoomID roomId);
    void onEdit();
    void onBack();

    engine::Ref<engine::Label> m_showName, m_showRange, m_showDistance, m_showBlind;
    engine::Ref<engine::Sprite> m_hideLockGray, m_hideLockLight, m_hideUnlockGray, m_hideUnlockLight;
    engine::Ref<engine::Sprite> m_boySign, m_girlSign, m_distanceSign;
    engine::Ref<engine::Button> m_editBgBtn, m_payButton;
    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::Node> m_emptyState;
    engine::Ref<engine::Node> m_ownerPanel;
    engine::Ref<DeskJumpMenu> m_desks;

    bool m_hideLock = false;
    bool m_hideFull = false;
    Proto::RoomID m_focusedRoomId = 0;
    std::vector<Proto::tRoomBase> m_rooms;
    /// The platform id of the owner whose head is on show.
    std::string m_ownerId;
    /// The owner whose head was tapped before the platform had delivered him.
    std::optional<std::string> m_awaitedOwner;
    /// A fast start that waits for the details of the table it chose.
    std::optional<Proto::RoomID> m_fastStartWaits;
};
