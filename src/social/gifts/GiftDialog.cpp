/*
 * Builds a scrolling column of rows from the gift records in the client state. The platform is
 * asked for each giver as its row is made; givers it returns at once are filled in there, and the
 * others when a user-data event runs a second pass over the rows. A new gift list rebuilds
 * everything. Row and record are matched by index alone, so both must keep the same order.
 */
#include "social/gifts/GiftDialog.h"

#include "engine/render/TextureCache.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Social.h"
#include "state/DataManager.h"

namespace {

constexpr std::string_view kHeadMask = "Images/commons/mySelfheadmagesmall.png";

}  // namespace

void GiftDialog::onRequestGiftList() {
    SendLoginServerData(Proto::stGivenListC());
}

GiftDialog::GiftDialog(std::function<void(GiftCell&)> tapped) : m_tapped(std::move(tapped)) {
    setSize({});  // The bubble is as large as its layout, not the window.
    loadLayout("giftdialog");
    // The opener places the bubble by its anchor, as it would any node.
    setPlacedByCorner(false);
    m_container->setAnchor({});
    // m_area is set by bind, so the layout has to be loaded before the scroll view can be added to
    // it.
    m_scroll = m_area->add<engine::ScrollView>(m_area->size(), m_container, engine::ScrollView::Direction::Vertical);
    m_scroll->setAnchor({});
    initList();
}

GiftDialog::~GiftDialog() {
    engine::TextureCache::shared().dropUnused();
}

void GiftDialog::bind(LayoutBindings& layout) {
    bindFrame(layout, "background", "");
    layout.member("background", m_background);
    layout.member("empty", m_empty);
    layout.member("list", m_area);
}

void GiftDialog::onClickblack() {
    // Not inside the touch that closes it.
    timers().after("close", 0, [this] { removeFromParent(); });
}

void GiftDialog::initList() {
    // The container holds the rows too, so clearing m_rows alone would leave the old ones on
    // screen.
    for (const auto& row : m_rows) row->removeFromParent();
    m_rows.clear();
    const auto& gifts = clientState().receivedGifts;
    m_empty->setVisible(gifts.empty());
    if (gifts.empty()) {
        m_container->setSize(m_area->size());
        m_scroll->scrollToTop();
        m_scroll->disableTouches();
        return;
    }
    m_scroll->enableTouches({.swallows = false, .watchesChildren = true});
    // Never lower than the list area, so that a few rows stay at its top. With an area of 500 and
    // rows of 100, three gifts give 500 and row centres at 450, 350 and 250, counted from the
    // bottom.
    const float height = std::max(m_area->height(), static_cast<float>(gifts.size()) * GiftCell::kHeight);
    m_container->setSize({m_area->width(), height});
    auto* platform = CVornGenerate::sharedVornGenerate();
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        const auto row = engine::make<GiftCell>([this](GiftCell& cell) {
            onCellClicked(cell);
            if (m_tapped) m_tapped(cell);
        });
        row->setTag(static_cast<int>(i));
        row->setAnchor({0.5f, 0.5f});
        row->setPosition({m_area->width() / 2, height - (static_cast<float>(i) + 0.5f) * GiftCell::kHeight});
        row->setLineVisible(i + 1 < gifts.size());
        m_container->addChild(row, 1);
        m_rows.push_back(row);
        if (stVornUserData* user = platform->onRequestUserData(gifts[i].giver.view())) {
            updateCellData(user, static_cast<int>(i), gifts[i].returned == 1);
        }
    }
    m_scroll->scrollToTop();
}

void GiftDialog::updateCellData(stVornUserData* user, int index, bool returned) {
    // An index with no row is ignored.
    if (index < 0 || index >= std::ssize(m_rows)) return;
    GiftCell& row = *m_rows[index];
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user->getHeadImageUrl(), &row.head(), kHeadMask);
    row.setUser(user);
    row.reset(user->nickname, nullptr, returned);
}

void GiftDialog::refreshKnownGivers() {
    const auto& gifts = clientState().receivedGifts;
    auto* platform = CVornGenerate::sharedVornGenerate();
    // Bounded by both sizes, since the records can change in number before initList has rebuilt
    // the rows. Each known giver is filled again, as the event's data is not looked at.
    for (std::size_t i = 0; i < gifts.size() && i < m_rows.size(); ++i) {
        if (stVornUserData* user = platform->GetVornUserData(gifts[i].giver.view())) {
            updateCellData(user, static_cast<int>(i), gifts[i].returned == 1);
        }
    }
}

void GiftDialog::onEventDone(Event id, const EventData&) {
    if (id == Event::ReceivedGifts) initList();
    if (id == Event::UserDataArrived) refreshKnownGivers();
}
