/*
 * Connects the rank card to the platform's share calls and holds panel and card weakly, as either
 * may go on its own. The card calls back into `toFriends` or `toFeed`, and picking a user in the
 * friend list leads to `toFriend`. The object must outlive the card and the list, whose callbacks
 * capture `this`.
 */
#include "social/share/RankShare.h"

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "platform/vorn/CVornGenerate.h"
#include "platform/vorn/VornTypes.h"
#include "social/share/ShareDialog.h"
#include "state/activity/CTaskManager.h"

void RankShare::open(engine::Node& panel, const stMySelfRankDataInfo* record, RankType type, RankTypeTag tag) {
    const auto dialog = RankDialog::create([this] { return toFriends(); }, [this] { return toFeed(); });
    m_panel = &panel;
    m_dialog = dialog.get();
    panel.addChild(dialog);
    dialog->setInfo(record, type, tag);
    dialog->show();
}

void RankShare::close() {
    // Null when the card has already gone, for instance through its back key.
    if (RankDialog* dialog = m_dialog.get()) dialog->hide();
    m_dialog = nullptr;
}

bool RankShare::toFriends() {
    engine::Node* panel = m_panel.get();
    if (!panel) return false;
    const auto list = ShareDialog::create([this](stVornUserBaseData* user) { toFriend(user); });
    list->setAnchor({0.5f, 0.5f});
    list->setPosition(panel->toLocal(engine::runningScene()->size().center()));
    panel->addChild(list, 1);
    return true;
}

void RankShare::toFriend(const stVornUserBaseData* user) {
    if (!user) return;
    if (!CVornGenerate::sharedVornGenerate()->onShareToUser(user->id, m_text(), true)) return;
    CTaskManager::shareTaskManager()->shareToFriend();
    close();
    ShareDialog::s_aHasShareFriendList.push_back({engine::Clock::unixSeconds(), user->id});
}

bool RankShare::toFeed() {
    // A false result keeps the card open and tells RankDialog not to start the feed's cool-down.
    if (!CVornGenerate::sharedVornGenerate()->onShareToSheet(m_text(), enumCameraShareType::Screenshot)) return false;
    CTaskManager::shareTaskManager()->shareToBoard();
    close();
    return true;
}
