// One row of the dealers' rankings: the rank, the chips and the name. The dealer's card embeds it for the player's own
// row of a panel; rankTableviewListCell is the same row in the panel's list.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "proto/Dealer.h"
#include "ui/base/Screen.h"

class rankListCell : public View {
public:
    static engine::Ref<rankListCell> create() { return engine::make<rankListCell>(); }
    rankListCell();

    /// The chips as the row writes them: whole thousands below 10,000, else whole 万 or, from 100,000,000, 亿.
    static std::string chipsText(std::uint32_t chips);

    void setInfo(const Proto::hgRankItem& item, std::string_view name);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Sprite> m_badges[3];
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_num;
    engine::Ref<engine::Label> m_rankTTF;

protected:
    engine::Ref<engine::Node> m_bgSelf;
};

/// Lets another layout hold the row as `<rankListCell/>`.
struct rankListCellLoader {
    static void loader();
};

class rankTableviewListCell : public rankListCell {
public:
    static constexpr int kTag = 110;
    static engine::Ref<rankTableviewListCell> create() { return engine::make<rankTableviewListCell>(); }

    void setInfo(const Proto::hgRankItem& item, std::string_view name);

private:
    void entered() override;
};
