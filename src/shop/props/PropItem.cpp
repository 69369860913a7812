/*
 * Draws one bag entry and turns its two buttons into calls of the actions given at construction.
 * setProperty stores the entry and the item first, and a later tap hands over those stored copies.
 */
#include "shop/props/PropItem.h"

#include "common/config/ServerUrls.h"
#include "net/CDownLoadFile.h"

using namespace engine;

namespace {

constexpr Size kRowSize{931, 95};
constexpr Point kCountPlace{684, 52};
constexpr Point kBallCountPlace{450, 62};

}  // namespace

PropItem::PropItem(Actions actions) : m_actions(std::move(actions)) {
    loadLayout("gameBagcell");
    setSize(kRowSize);
}

void PropItem::bind(LayoutBindings& layout) {
    layout.member("propIcon", m_propIcon);
    layout.member("propNum", m_propNum);
    layout.member("propName", m_propName);
    layout.member("propExplian", m_propExplian);
    layout.member("giveLZttf", m_giveLZttf);
    layout.member("useBtn", m_useBtn);
    layout.member("giveBtn", m_giveBtn);
    // The callbacks receive references into this row, so one that keeps them beyond the row's life
    // must copy what it needs. Both actions must be set, as calling an empty std::function throws.
    layout.handler("onUse", [this] { m_actions.use(m_entry, m_item); });
    layout.handler("onGive", [this] { m_actions.give(m_entry, m_item); });
}

void PropItem::setProperty(const PropItemInfo& entry, const tBagItem& item) {
    m_entry = entry;
    m_item = item;
    // A frame is set at once; any other picture is a file name below the server's item folder and
    // is loaded into the icon.
    if (entry.pictureIsFrame) {
        m_propIcon->setPicture(entry.picture);
    } else {
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getConfigUrl() + "/res/item/" + entry.picture,
                                                                m_propIcon);
    }
    m_propName->setText(entry.name);
    m_propNum->setText(fmt::format("拥有 X {}", item.count));
    m_propExplian->setText(entry.explanation);

    const bool isBall = entry.kind == PropKind::DragonBall;
    m_useBtn->setVisible(entry.kind != PropKind::Unusable);
    m_giveBtn->setVisible(isBall);
    m_giveLZttf->setVisible(isBall);
    m_propNum->setPosition(isBall ? kBallCountPlace : kCountPlace);
}
