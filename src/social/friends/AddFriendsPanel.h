// Finding friends: players nearby who are not friends yet, and platform friends who do not have the game. The first
// get friend requests, the second invitations. The tab buttons carry their own captions, which take the chosen look
// while a button is disabled, so the panel keeps no caption labels of its own.
#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "social/friends/AddFrdPageView.h"
#include "ui/base/Popup.h"

class AddFriendsPanel : public Popup {
public:
    static void showAddFriendLayer(engine::Node* parent);

    AddFriendsPanel();
    ~AddFriendsPanel() override;

    void setBtnsBg(int tab);
    void filterData(int tab);
    int tab() const { return m_tab; }
    AddFrdPageView& pageView(int tab) const { return *m_pages.at(tab); }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;

    engine::Ref<engine::Node> m_bg;
    std::array<engine::Ref<engine::Button>, 2> m_tabButtons;
    std::array<engine::Ref<AddFrdPageView>, 2> m_pages;
    std::array<std::vector<stVornUserData*>, 2> m_lists;
    int m_tab = 0;
};
