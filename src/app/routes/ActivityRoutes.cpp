/*
 * Connects the activity routes to their panels: relief, tasks, sign-in, contact forms, jackpot and
 * the timed reward box. The routes pass the caller's parent on where the panel needs one. Panels
 * that no button opens go into the screen table, and their openers read the shared state at the
 * moment of opening, not when they are registered.
 */
#include "activity/box/GamingRewardNode.h"
#include "activity/centre/GameActivityCentre.h"
#include "activity/claim/GameActivityConfirm.h"
#include "activity/claim/GameActivityInfo.h"
#include "activity/jackpot/LuckyPool.h"
#include "activity/jackpot/LuckyPoolReward.h"
#include "activity/login/NewRewardPanel.h"
#include "activity/relief/BrokeLayer.h"
#include "activity/signin/SignEvery.h"
#include "activity/slots/Game1.h"
#include "activity/slots/slotMachine.h"
#include "activity/tasks/CTaskLayer.h"
#include "activity/winners/GameActivityRewardList.h"
#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "engine/scene/Director.h"
#include "state/DataManager.h"

void fillActivityRoutes() {
    // This route and openBrokeRelief lead to the same function, so a change to BrokeLayer::show
    // affects both.
    routes().activity.showBrokePanel = BrokeLayer::show;
    routes().activity.openBrokeRelief = BrokeLayer::show;
    routes().activity.openTasks = [] { CTaskLayer::showTaskLayer(); };
    routes().activity.showSignIn = [](engine::Node* parent, std::string_view json) {
        SignEvery* dialog = SignEvery::show(parent);
        // The dialog is already on the parent when its data is read. If the JSON cannot be used,
        // it is hidden again, so the player is not left with a sign-in panel without content.
        if (!dialog->parseData(json)) dialog->HideLayer();
    };
    routes().activity.showExchangeContactForm = [](engine::Node* parent, int kind) {
        // CONFIRMTYPE is static and outlives any one form, so it is set before this form is
        // created; a value from earlier use would otherwise still stand. The prop form below
        // leaves it alone.
        GameActivityConfirm::CONFIRMTYPE = 0;
        GameActivityInfo::create(kind, {.from = ContactOrigin::From::Exchange})->open(parent);
    };
    routes().activity.showPropContactForm = [](engine::Node* parent, int kind, bool wish) {
        GameActivityInfo::create(kind, {.from = ContactOrigin::From::Prop, .wish = wish})->open(parent);
    };
    routes().activity.showLoginReward = [](engine::Node* parent, const Proto::stLoginReward& reward) {
        NewRewardPanel::showRewardPanel(parent, &reward);
    };
    routes().activity.showJackpot = LuckyPool::show;
    routes().activity.openRewardBox = [](engine::Node* parent) { GamingRewardNode::open(parent); };
    routes().activity.closeRewardBox = GamingRewardNode::closeOpen;
    routes().activity.runRewardBoxTime = [](engine::Node* parent, int seconds, int index) {
        // The box is looked up by tag among the parent's children, and the cast turns away a node
        // of another class with the same tag. A null parent counts as having no box.
        auto* box = parent ? dynamic_cast<GamingRewardNode*>(parent->childByTag(GamingRewardNode::kTag)) : nullptr;
        // False tells the caller that there was no box to take the time and the index.
        if (!box) return false;
        box->runTimeView(seconds, index);
        return true;
    };

    // No message stores a login reward, so the main menu never opens its panel.
    ScreenTable::shared().add("NewRewardPanel", [] {
        const auto& reward = DataManager::sharedDataManager()->getLoginRewardInfo();
        // With no reward stored the panel is handed null, so it has to cope with a missing reward.
        NewRewardPanel::showRewardPanel(engine::runningScene(), reward ? &*reward : nullptr);
    });
    // No button opens the activity centre, the card party's winners nor the popup of a jackpot won.
    ScreenTable::shared().add("GameActivity", [] { GameActivityCentre::show(); });
    ScreenTable::shared().add("GameActivityRewardList", [] { GameActivityRewardList::open(); });
    ScreenTable::shared().add("LuckyPoolReward", [] { LuckyPoolReward::show(clientState().getBounsInfo().amount); });
    // No button opens the slot machine nor the card slot panel.
    ScreenTable::shared().add("Game1", [] { Game1::show(); });
    ScreenTable::shared().add("slotMachine", [] {
        auto panel = engine::make<slotMachine>();
        const engine::Size window = engine::runningScene()->size();
        // Half of the free space goes on each side: a panel 600 wide in a scene 1000 wide is
        // placed at x 200.
        panel->setPosition({(window.width - panel->width()) / 2, (window.height - panel->height()) / 2});
        engine::runningScene()->addChild(panel);
    });
}
