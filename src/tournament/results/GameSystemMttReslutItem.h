// One finishing place in the results window: the place as a medal or a number, the player's head and name as the
// platform gives them, and up to two prizes with their pictures.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tournament/results/MttRewardInfo.h"
#include "ui/base/Screen.h"

class GameSystemMttReslutItem : public View {
public:
    static constexpr engine::Size kSize{928, 100};

    static engine::Ref<GameSystemMttReslutItem> create() { return engine::make<GameSystemMttReslutItem>(); }

    GameSystemMttReslutItem();

    void setProperty(const MttRewardInfo& row);
    /// Asks the platform for the player's head and name.
    void updateUserInfo();
    void nodeChangeHead(std::string_view headId);

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void showPrize(const MttRewardInfo::Prize& prize, engine::Sprite& picture, engine::Label& name);

    engine::Ref<engine::Label> m_name, m_level, m_itemName1, m_itemName2;
    engine::Ref<engine::Sprite> m_levelSprite, m_userHead, m_itemPicture1, m_itemPicture2;
    MttRewardInfo m_row;
};
