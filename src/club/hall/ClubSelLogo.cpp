/*
 * Shows as many club logos as the configuration asks for and passes the chosen number to the
 * create dialog. Places are bound for the full set, then the constructor reveals the configured
 * ones and starts their downloads. A press only records the choice; confirm delivers it.
 */
#include "club/hall/ClubSelLogo.h"

#include "club/ClubRecords.h"
#include "club/hall/ClubCreate.h"
#include "common/config/AppConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "net/CDownLoadFile.h"

ClubSelLogo::ClubSelLogo() {
    loadLayout("lianmeng_1interface_logo");
    // Everything starts hidden, so places past logoCount stay out of reach.
    for (const auto& button : m_buttons) button->setVisible(false);
    for (std::size_t n = 1; n <= logoCount(); ++n) {
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(clubs::logoUrl(n), m_logos.at(n - 1));
        m_logos.at(n - 1)->setVisible(true);
        m_buttons.at(n - 1)->setVisible(true);
    }
}

std::size_t ClubSelLogo::logoCount() {
    const std::string& configured = AppConfig::getInstance()->getSwitch(AppSwitch::ClubLogoNum).msg;
    // A setting without a leading number counts as 0 and shows no logos; 12 is cut to 9.
    const auto count = engine::leadingNumber<std::uint32_t>(configured).value_or(0);
    if (count > kPlaces) engine::log::warning("{} club logos are configured, and {} are shown", count, kPlaces);
    return std::min<std::size_t>(count, kPlaces);
}

void ClubSelLogo::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    // Logos are numbered from 1 and the arrays from 0, hence n - 1.
    for (std::size_t n = 1; n <= kPlaces; ++n) {
        layout.member(fmt::format("logoSprite{}", n), m_logos[n - 1]);
        layout.member(fmt::format("iconBtn{}", n), m_buttons[n - 1]);
        layout.handler(fmt::format("onIconChange{}", n), [this, n] { select(static_cast<std::uint32_t>(n)); });
    }
    layout.handler("onCreate", [this] { confirm(); });
    layout.handler("onCancel", [this] { close(); });
}

void ClubSelLogo::select(std::uint32_t logo) {
    m_selected = logo;
    for (std::size_t n = 1; n <= kPlaces; ++n) m_buttons[n - 1]->setSelected(n == logo);
}

void ClubSelLogo::confirm() {
    // Without a pick this passes 0.
    if (ClubCreate::INSTANCE) ClubCreate::INSTANCE->setSelClubLogo(m_selected);
    close();
}
