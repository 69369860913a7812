// The charm frame around the head of a seated player who has exchanged something.
#pragma once

#include <optional>

#include "engine/nodes/Sprite.h"
#include "state/table/PlayerData.h"
#include "ui/base/Screen.h"

class ExchangeLoveAvatarBoarder : public View {
public:
    ExchangeLoveAvatarBoarder();

    /// The sex picks the glint, if the platform has told it. A player without any item changes nothing.
    void setPlayerData(const PlayerData& player, std::optional<bool> isGirl);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Sprite> m_boarder;
    engine::Ref<engine::Sprite> m_boarferpoint;
};
