/*
 * Shows which jewel packs run, for how many days, and the chips they bring, then plays a chip
 * effect on confirmation if the shop is not open. showJuericLayer swaps out the notice held in
 * INSTANCE, opens a new one and fills it. The layout must be loaded before updateList, which
 * writes to the nodes that bind connects.
 */
#include "shop/notices/CJueriNoticLayer.h"

#include "common/text/Money.h"
#include "engine/scene/Director.h"
#include "shop/CShopLayer.h"
#include "ui/effects/ChipEffect.h"

using namespace engine;

CJueriNoticLayer* CJueriNoticLayer::INSTANCE = nullptr;

namespace {

constexpr float kRowHeight = 31;
constexpr int kDigits = 4;

}  // namespace

void CJueriNoticLayer::showJuericLayer(Node* parent, const Proto::stDiamondAwardS& awards) {
    if (INSTANCE) INSTANCE->removeFromParent();
    const auto notice = make<CJueriNoticLayer>();
    INSTANCE = notice.get();
    notice->open(parent);
    notice->updateList(&awards);
}

CJueriNoticLayer::CJueriNoticLayer() {
    loadLayout("juerinotic");
    setKeysEnabled(true);
}

CJueriNoticLayer::~CJueriNoticLayer() {
    // A replaced notice may be destroyed after its successor has taken INSTANCE, and must not
    // clear it then.
    if (INSTANCE == this) INSTANCE = nullptr;
}

void CJueriNoticLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "_bgSprite", "_colorLayer");
    layout.member("_bgSprite", m_bg);
    layout.member("label_chip", m_chips);
    for (int i = 0; i < kPacks; ++i) {
        layout.member(fmt::format("day{}", i), m_rows[i].days);
        layout.member(fmt::format("chip{}", i), m_rows[i].chips);
        layout.member(fmt::format("j{}", i), m_rows[i].gem);
    }
    layout.handler("Sure", [this] { onSure(); });
}

void CJueriNoticLayer::updateList(const Proto::stDiamondAwardS* awards) {
    if (!awards) return;
    const int held = static_cast<int>(std::ranges::count_if(awards->held, [](auto byte) { return byte != 0; }));
    // The held rows stand in a block centred on the frame.
    const float base = std::trunc(kRowHeight * static_cast<float>(held / 2) + m_bg->height() / 2 + 10);
    int before = 0;
    for (int i = 0; i < kPacks; ++i) {
        Row& row = m_rows[i];
        const bool isHeld = awards->held[i] != 0;
        for (Node* node : {static_cast<Node*>(row.days), row.chips.get(), row.gem.get()}) node->setVisible(isHeld);
        if (!isHeld) continue;
        // The unary plus promotes the value to int, so that even a character type prints as a
        // number.
        row.days->setText(fmt::format("剩余 {} 天", +awards->daysLeft[i]));
        // Only held packs advance the count, so the rows close up. For a frame 300 high and three
        // packs, base is 31 + 150 + 10 = 191 and the rows stand at 200, 169 and 138.
        const float y = base - kRowHeight * static_cast<float>(before++) + 9;
        for (Node* node : {static_cast<Node*>(row.days), row.chips.get(), row.gem.get()}) {
            node->setPosition({node->position().x, y});
        }
    }
    m_chips->setText(Utilities::GetMoneyString(awards->chips, kDigits));
}

void CJueriNoticLayer::onSure() {
    HideLayer();
    if (!CShopLayer::INSTANCE) {
        if (auto* scene = runningScene()) scene->addChild(ChipEffect::create());
    }
}
