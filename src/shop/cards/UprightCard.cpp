/*
 * Loads the layout shared by the narrow cards and binds its nodes to the members that derived
 * cards fill. The binding is done when this constructor ends, so a derived constructor may already
 * use those members. addLine builds one row of text from up to three labels.
 */
#include "shop/cards/UprightCard.h"

using namespace engine;

namespace {

constexpr float kLinePitch = 30;

}  // namespace

UprightCard::UprightCard(Size size) {
    setSize(size);
    loadCard("chargecard");
}

void UprightCard::bind(LayoutBindings& layout) {
    layout.member("light", m_light);
    layout.member("productName", m_name);
    layout.member("_bg_charge", m_picture);
    layout.member("_money", m_money);
    layout.member("_hot", m_hot);
    layout.member("giftBack", m_giftBack);
    layout.member("giftNum", m_giftNum);
    layout.member("effectDate", m_effectDate);
    layout.member("container", m_container);
}

void UprightCard::addLine(std::string_view before, std::string_view amount, std::string_view after, int row) {
    Node* line = m_container->add<Node>();
    float x = 0;
    for (const auto& [text, style] :
         {std::pair(before, "body left"), std::pair(amount, "amount left"), std::pair(after, "body left")}) {
        if (text.empty()) continue;
        const auto label = Layout::create<Label>("label", style);
        label->setText(text);
        label->setPosition({x, 0});
        line->addChild(label);
        x += label->width();
    }
    // x is now the width of all the labels: in a container 200 wide, labels of 60 and 40 start at
    // (200 - 100) / 2 = 50. Row 2 stands at 2 * 30 = 60.
    line->setPosition({(m_container->width() - x) / 2, static_cast<float>(row) * kLinePitch});
}
