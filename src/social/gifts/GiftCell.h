// One giver in the list of received gifts: the giver's platform name and head, and a button to give one back.
// onGift() is the one way a gift is given, from this list and from other players' profiles.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

struct stVornUserData;

class GiftCell : public View {
public:
    static constexpr float kHeight = 104;

    /// Gives a gift to a platform friend while the player has gifts left today; otherwise only says why not.
    static void onGift(std::string_view platformId);

    explicit GiftCell(std::function<void(GiftCell&)> tapped = {});

    void reset(std::string_view name, const char* description, bool returned);
    /// The giver, whose sex chooses the head frame.
    void setUser(stVornUserData* user);
    void setLineVisible(bool visible) { m_line->setVisible(visible); }
    engine::Sprite& head() const { return *m_head; }
    void onGive();

private:
    void bind(LayoutBindings& layout) override;

    std::function<void(GiftCell&)> m_tapped;
    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::Sprite> m_headFrame;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_description;
    engine::Ref<engine::Node> m_line;
    engine::Ref<engine::Button> m_giveButton;
    stVornUserData* m_user = nullptr;
};
