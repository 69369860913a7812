/*
 * Switches between two tabs, each with its own filtered list and page view, where the tab number
 * is the index into buttons, pages and lists alike. Choosing a tab goes through setBtnsBg(), which
 * filters the platform's users anew, shows the matching page and hands it the list. When a
 * platform list arrives or fails, the same path runs again for the tab in view.
 */
#include "social/friends/AddFriendsPanel.h"

#include "engine/render/TextureCache.h"
#include "platform/vorn/CVornGenerate.h"

namespace {

constexpr int kNearby = 0;
constexpr int kFriends = 1;

CVornGenerate& platform() {
    return *CVornGenerate::sharedVornGenerate();
}

}  // namespace

void AddFriendsPanel::showAddFriendLayer(engine::Node* parent) {
    engine::make<AddFriendsPanel>()->open(parent);
}

AddFriendsPanel::AddFriendsPanel() : Popup(Stacking::Panel) {
    // Has to come before the pages are made, because their size is taken from the m_bg that the
    // layout binds.
    loadLayout("nearbyplayers");
    for (auto& page : m_pages) {
        page = engine::make<AddFrdPageView>(engine::Size{m_bg->width(), m_bg->height() - 10});
        page->setPosition({5, 2});
        page->setVisible(false);
        m_bg->addChild(page);
    }
}

AddFriendsPanel::~AddFriendsPanel() {
    engine::TextureCache::shared().dropUnused();
}

void AddFriendsPanel::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("bg", m_bg);
    layout.member("nearbyBtn", m_tabButtons[kNearby]);
    layout.member("vornBtn", m_tabButtons[kFriends]);
    layout.handler("CloseBtn", [this] { close(); });
    layout.handler("FriendBtn", [this] { setBtnsBg(kNearby); });
    layout.handler("VornBtn", [this] { setBtnsBg(kFriends); });
}

void AddFriendsPanel::entered() {
    Popup::entered();
    setBtnsBg(kNearby);
}

void AddFriendsPanel::filterData(int tab) {
    // Emptied and refilled in place, since the page view holds a pointer to this very vector. The
    // users in it are the platform's own objects, not copies. A tab number outside the array
    // throws.
    auto& list = m_lists.at(tab);
    list.clear();
    if (tab == kNearby) {
        for (stVornUserData* user : platform().GetVornNearbyListData()) {
            if (!platform().IsMyFriend(user->id) && !platform().IsMySelf(user->id)) list.push_back(user);
        }
        return;
    }
    for (stVornUserData* user : platform().GetVornFriendListData()) {
        if (!platform().IsMySelf(user->id) && !user->IsInstallGame()) list.push_back(user);
    }
}

void AddFriendsPanel::setBtnsBg(int tab) {
    m_tab = tab;
    filterData(tab);
    for (int other = 0; other < 2; ++other) {
        // The chosen tab's button is disabled and the other one enabled, so a press always means a
        // change of tab.
        m_tabButtons[other]->setEnabled(other != tab);
        m_pages[other]->setVisible(other == tab);
    }
    // Tells the page whether an empty list is final or still on its way.
    const bool loaded = tab == kFriends ? platform().isFriendListFinished() : platform().isNearbyListFinished();
    m_pages[tab]->setData(&m_lists[tab], tab, loaded);
}

void AddFriendsPanel::onEventDone(Event id, const EventData&) {
    const bool friends = id == Event::FriendListArrived || id == Event::FriendListFailed;
    const bool nearby = id == Event::NearbyListArrived || id == Event::NearbyListFailed;
    // News for the hidden tab can be ignored, because its list is filtered again when that tab is
    // chosen. A failure is handled like an arrival, so that the page learns the new loading state.
    if ((friends && m_tab == kFriends) || (nearby && m_tab == kNearby)) setBtnsBg(m_tab);
}
