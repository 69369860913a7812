/*
 * Connects the social routes to the mail, friends, gifts, ranking and notice screens, and
 * registers by name the views that have no button. Many of those views expect data or a callback
 * from a screen around them, so their openers supply sample lines or empty callbacks. Nearly all
 * of them are placed in the running scene, which ScreenTable::open makes sure of beforehand. The
 * received gifts are built by one function for both the route and the named screen, so both tell
 * the server in the same way.
 */
#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "common/text/Encoding.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "proto/Social.h"
#include "social/chat/CDialogPanelView.h"
#include "social/chat/TalkLayerWithRecord.h"
#include "social/friendlist/CFriendListNode.h"
#include "social/friends/AddFriendsPanel.h"
#include "social/gifts/GiftDialog.h"
#include "social/invite/InvateDialog.h"
#include "social/invite/InvateGamer.h"
#include "social/mail/MailSysLayer.h"
#include "social/messages/ActivityLayer.h"
#include "social/notices/CMainMsgNode.h"
#include "social/notices/CNoticLayer.h"
#include "social/notices/DropMsgCell.h"
#include "social/notices/NoticCell.h"
#include "social/ranking/RankLayer2.h"
#include "social/ranking/platform/RankLayer.h"
#include "social/ranking/rankNotice.h"
#include "social/share/CCameraShareLayer.h"
#include "state/DataManager.h"
#include "state/features/BBSDataManager.h"

namespace {

/// Adds a view of its own size to the middle of the running scene.
template <class T>
T* showInTheMiddle(engine::Ref<T> node) {
    // The node must have its size before it comes here, as the position is worked out once: 800
    // wide in a scene 1280 wide gives x 240. Callers go on using the returned plain pointer and
    // rely on the scene to keep the node alive.
    auto* scene = engine::runningScene();
    node->setPosition({(scene->width() - node->width()) / 2, (scene->height() - node->height()) / 2});
    scene->addChild(node);
    return node.get();
}

// Nothing in the game opens these older views; the driver's `open NAME` does.
void addOlderViews() {
    ScreenTable& screens = ScreenTable::shared();
    screens.add("CNoticLayer", [] { CNoticLayer::showNoticLayer(engine::runningScene()); });
    screens.add("NoticCell", [] {
        const auto& notices = BBSDataManager::shareBBSDataManager()->getBBSList();
        // Without notices nothing is shown, yet ScreenTable::open still returns true, since it
        // reports only that the opener was called.
        if (notices.empty()) return;
        const auto cell = engine::make<NoticCell>();
        // Title and body are converted to UTF-8 before the cell gets them.
        cell->setContent(Utilities::eitherToUTF8(notices.front().title.view()),
                         Utilities::eitherToUTF8(notices.front().body.view()));
        showInTheMiddle(cell);
    });
    screens.add("CMainMsgNode", [] {
        auto* marquee = showInTheMiddle(CMainMsgNode::create({800, 50}));
        marquee->addMsg("恭喜玩家 河牌之王 在大师场拿到同花顺！", false, false);
    });
    screens.add("DropMsgCell", [] {
        showInTheMiddle(engine::make<DropMsgCell>())->runMsg("金币用完也别急，每天可以领取5次救济金。");
    });
    screens.add("CDialogPanelView", [] {
        auto* scene = engine::runningScene();
        // The panel takes its position when it is made, so it cannot go through showInTheMiddle,
        // which places a finished node.
        const auto panel = engine::make<CDialogPanelView>(engine::Point{(scene->width() - 593) / 2, 156});
        scene->addChild(panel);
        // One line of each kind, from the friend, from the player and from the system, so that all
        // three can be seen together.
        panel->appendATxt("", "晚上八点一起打锦标赛吗？", CDialog::FromFriend);
        panel->appendATxt("", "好啊，我先去报名。", CDialog::FromPlayer);
        panel->appendATxt("", "对方已离线", CDialog::System);
    });
    screens.add("TalkLayerWithRecord", [] {
        // The callback does nothing, so text entered in this bar is not sent from here.
        const auto bar = TalkLayerWithRecord::create([](MyEditBox&) {});
        engine::runningScene()->addChild(bar);
        for (const char* line : {"大家好！", "快点吧，等到花儿都谢了。"}) {
            bar->addRecord(engine::make<engine::Label>(line, 22.f));
        }
    });
}

/// The dialog of received gifts, whose opening tells the server that a new list has been seen.
engine::Ref<engine::Node> createReceivedGifts() {
    auto gifts = GiftDialog::create();
    const DataManager& state = clientState();
    // The server is told only when there is a list and at least one gift in it is new; opening the
    // dialog again with nothing new sends nothing.
    if (!state.receivedGifts.empty() && state.newGiftCount >= 1) {
        Proto::stGivenListAckC seen;
        // The count is that of the whole list, not of the new gifts: 5 received gifts, 2 of them
        // new, send 5.
        seen.count = static_cast<std::uint32_t>(state.receivedGifts.size());
        SendLoginServerData(seen);
    }
    return gifts;
}

}  // namespace

// Must run before any screen uses a social route. The openers look up the running scene when they
// are called, so none is needed yet while the routes are filled.
void fillSocialRoutes() {
    routes().social.openActivityNotices = [] { ActivityLayer::showActivityLayer(engine::runningScene()); };
    routes().social.openMail = [] { MailSysLayer::showMailLayer(engine::runningScene()); };
    // The route only creates the dialog; placing it and adding it to a parent is left to the
    // caller.
    routes().social.createReceivedGifts = createReceivedGifts;
    routes().social.giveChips = GiftCell::onGift;
    routes().social.openAddFriends = [] { AddFriendsPanel::showAddFriendLayer(engine::runningScene()); };
    routes().social.openRanking = [] { RankLayer2::showRankLayer(engine::runningScene()); };
    // Gives the mail window of the moment, or null when there is none, so callers must test the
    // result.
    routes().social.mailWindow = []() -> engine::Node* { return MailSysLayer::INSTANCE.get(); };
    addOlderViews();
    // No button reaches these.
    ScreenTable& screens = ScreenTable::shared();
    screens.add("AddFriendsPanel", [] { AddFriendsPanel::showAddFriendLayer(engine::runningScene()); });
    // The share button of the rank panel shows on no channel.
    screens.add("RankDialog", [] { RankLayer2::showRankLayer(engine::runningScene())->OnShare(); });
    screens.add("CCameraShareLayer", [] {
        CCameraShareLayer::showCameraShareLayer(engine::runningScene(), CCameraShareLayer::Kind::Table);
    });
    screens.add("RankLayer", [] { RankLayer::showRankLayer(engine::runningScene()); });
    // The table's invitation has no window of its own yet; the driver's opens with nobody to hand the pick to.
    screens.add("InvateGamer", [] {
        // The window is added to the scene first and shown after that.
        const auto window = InvateGamer::create({});
        engine::runningScene()->addChild(window);
        window->show();
    });
    // The table's plain invitation bubble, likewise with nobody to hand the pick to.
    screens.add("InvateDialog", [] {
        auto* scene = engine::runningScene();
        const auto bubble = InvateDialog::create({});
        bubble->setPosition(scene->size().center());
        scene->addChild(bubble);
    });
    screens.add("rankNotice", [] { rankNotice::show(engine::runningScene()); });
    screens.add("CFriendListNode", [] {
        auto* scene = engine::runningScene();
        // The position is a constructor argument, so the width comes from the class's constant and
        // not from a finished node: a view 400 wide in a scene 1280 wide starts at x 440.
        const engine::Point at{(scene->width() - CFriendListNode::kView.width) / 2, 100};
        scene->addChild(engine::make<CFriendListNode>(std::function<void()>(), at));
    });
    screens.add("GiftDialog", [] {
        auto* scene = engine::runningScene();
        // Opening the dialog by name is not just a preview: it goes through the same function as
        // the route and can send the same acknowledgement.
        const engine::Ref<engine::Node> gifts = createReceivedGifts();
        // The anchor is moved to the middle of the dialog so that the scene's centre, set next, is
        // where the dialog's own centre lands.
        gifts->setAnchor({0.5f, 0.5f});
        gifts->setPosition(scene->size().center());
        scene->addChild(gifts);
    });
}
