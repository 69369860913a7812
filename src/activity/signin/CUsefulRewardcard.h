// A card of one sign-in reward: the weekday's picture, a title and the chips, seen only inside a fixed part of the
// window. A layout names it as "CUsefulRewardcard" and gives it its children, once the kind has been registered.
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class CUsefulRewardcard : public engine::Node {
public:
    /// Where on the window the card is seen.
    static constexpr engine::Rect kClip{87, 124, 785, 365};

    /// Takes the children that the layout has given it; the first time it enters, at the latest.
    void onNodeLoaded();
    void setRewardData(std::string_view title, int pic, int chips);
    void setPic(int pic);
    /// The weekday frame for `setPic`.
    static std::string_view weekdayPicture(int pic);

    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

protected:
    void entered() override;

private:
    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Sprite> m_bg;
    engine::Ref<engine::Label> m_chipNum;
    engine::Ref<engine::Sprite> m_chipSprite;
    std::string m_weekday = "Mon1.png";
    bool m_loaded = false;
};

/// Lets layouts name the card.
class UsefulRewardCardLoader {
public:
    static void loader();
};
