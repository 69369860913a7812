#include "account/UpgradeLayer.h"

#include <fmt/format.h>

#include "common/sound/Sounds.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "ui/base/CSpriteFileManager.h"

namespace {

constexpr float kShowSeconds = 3.5f;

}  // namespace

void UpgradeLayer::showUpgradeLayer(engine::Node* parent, std::uint32_t exp, int levelIndex, std::int32_t chips) {
    if (s_latest && s_latest->isOnStage()) return;
    const auto dialog = engine::make<UpgradeLayer>();
    s_latest = dialog;
    dialog->open(parent, 1);
    dialog->getUpgradeMsg(exp, levelIndex, chips);
}

UpgradeLayer::UpgradeLayer() {
    loadLayout("upgrade");
}

UpgradeLayer::~UpgradeLayer() {
    CSpriteFileManager::shareSpriteFileManager()->ClearSpriteTextures();
}

void UpgradeLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite", "m_colorLayer");
    layout.member("head", m_head);
    layout.member("_toLevel", m_level);
    layout.member("_getExp", m_exp);
    layout.member("_getChip", m_chips);
}

void UpgradeLayer::entered() {
    Popup::entered();
    timers().after("close", kShowSeconds, [this] { close(); });
    Utilities::PlayCommonSound(enumCommonSound::LevelUp);
}

void UpgradeLayer::getUpgradeMsg(std::uint32_t exp, int levelIndex, std::int32_t chips) {
    m_level->setText(fmt::format("LV{}", std::int64_t{levelIndex} + 1));
    m_exp->setText(std::to_string(exp));
    m_chips->setText(std::to_string(chips));
    const std::string url = CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->getHeadImageUrl();
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(url, m_head, "Images/commons/upgrade_headMask.png");
}
