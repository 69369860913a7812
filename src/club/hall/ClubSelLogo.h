// The logo chooser of the create dialog: the configured number of logos, at most nine, one of which is picked.
#pragma once

#include <array>

#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Popup.h"

class ClubSelLogo : public Popup {
public:
    static constexpr std::size_t kPlaces = 9;

    ClubSelLogo();

    /// The configured count, cut to the places there are.
    static std::size_t logoCount();

private:
    void bind(LayoutBindings& layout) override;
    void select(std::uint32_t logo);
    void confirm();

    std::uint32_t m_selected = 0;
    std::array<engine::Ref<engine::Sprite>, kPlaces> m_logos;
    std::array<engine::Ref<engine::Button>, kPlaces> m_buttons;
};
