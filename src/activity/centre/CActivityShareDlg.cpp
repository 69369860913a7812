/*
 * Puts the shared picture together from a black layer as large as the window and, in its middle,
 * an area of kShotSize that holds the prize page above the player's strip. The strip fills itself
 * from the user data and the role's chips when it enters the scene. The page gets its prize only
 * through setProperty, so the owner has to call that before the screenshot is taken.
 */
#include "activity/centre/CActivityShareDlg.h"

#include "common/text/Money.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr int kChipDigits = 4;
// Height inside the shot at which the page begins; the strip starts at 0 beneath it.
constexpr float kPageAbove = 105;
constexpr std::string_view kHeadMask = "Images/commons/mainMenuhead_bg_self.png";

}  // namespace

GameActivityShareItem::GameActivityShareItem() {
    loadLayout("gameActivityShareItem");
}

void GameActivityShareItem::bind(LayoutBindings& layout) {
    layout.member("m_icon", m_icon);
    layout.member("headframe", m_headFrame);
    layout.member("m_name", m_name);
    layout.member("m_chipNum", m_chipNum);
}

void GameActivityShareItem::entered() {
    View::entered();
    updateUserName();
    const stVornMainUserData* own = CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
    // Until the head has come, the layout's own picture shows.
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(own->getHeadImageUrl(), m_icon, kHeadMask);
    if (own->isGirl()) m_headFrame->setPicture("mySelfHeadBackGirlSmall.png");
    updateUserChip();
}

void GameActivityShareItem::updateUserName() {
    Utilities::onCutShowText(CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->nickname, m_name, kNameWidth);
}

void GameActivityShareItem::updateUserChip() {
    m_chipNum->setText(Utilities::GetMoneyString(clientState().role().chips, kChipDigits));
}

CActivityShareDlg::CActivityShareDlg() {
    const Size window = windowSize();
    setSize(window);
    auto black = make<ColorLayer>(Color{0, 0, 0}, window);
    black->setOpacity(255);
    black->setAnchor({0, 0});
    addChild(black);
    // The page and the strip fill the middle of the window, which the screenshot takes.
    auto shot = make<Node>();
    // The shot keeps its size whatever the window measures, and only its margins change: in a
    // window of 960 by 640 it starts at (90.5, 117.5).
    shot->setSize(kShotSize);
    shot->setAnchor({0, 0});
    shot->setPosition({(window.width - kShotSize.width) / 2, (window.height - kShotSize.height) / 2});
    black->addChild(shot);
    m_page = make<GameActivityContent>();
    m_page->setAnchor({0, 0});
    m_page->setPosition({0, kPageAbove});
    shot->addChild(m_page);
    m_strip = make<GameActivityShareItem>();
    m_strip->setAnchor({0, 0});
    m_strip->setPosition({0, 0});
    shot->addChild(m_strip);
}

void CActivityShareDlg::setProperty(const GameActivityProperty* reward, bool flag) {
    m_page->setProperty(reward, flag);
}
