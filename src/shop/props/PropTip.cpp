/*
 * Shows one prop with its picture and name, and opens the contact form from either button. show
 * opens the tip before it fills it and returns it to the caller; setProperty keeps the entry,
 * whose kind openContactForm needs later.
 */
#include "shop/props/PropTip.h"

#include "common/Routes.h"
#include "common/config/ServerUrls.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"

using namespace engine;

Ref<PropTip> PropTip::show(Node* parent, const PropItemInfo& entry, const tBagItem& item) {
    const auto tip = make<PropTip>();
    tip->open(parent);
    tip->setProperty(entry, item);
    return tip;
}

PropTip::PropTip() {
    loadLayout("gameBagTip");
}

void PropTip::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("propIcon", m_icon);
    layout.member("textLabel", m_text);
    layout.member("propName", m_name);
    layout.handler("onSinglUse", [this] { openContactForm(); });
    layout.handler("onBatchUse", [this] { openContactForm(); });
}

void PropTip::setProperty(const PropItemInfo& entry, const tBagItem& item) {
    m_entry = entry;
    m_item = item;
    m_text->setText("使用" + entry.name);
    m_name->setText(entry.name);
    if (entry.pictureIsFrame) {
        m_icon->setPicture(entry.picture);
    } else {
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getConfigUrl() + "/res/item/" + entry.picture, m_icon);
    }
}

void PropTip::openContactForm() {
    // The form goes on the running scene, not on the tip, so removing the tip does not take the
    // form along as its child.
    routes().activity.showPropContactForm(runningScene(), static_cast<int>(m_entry.kind), false);
}
