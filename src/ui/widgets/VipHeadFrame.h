// The frame around the head of a player with a VIP level, square or round. It starts hidden; its owner shows it.
#pragma once

#include <array>

#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

enum class enumVipLevel { None, Gold, Platinum, Diamond };

class VipHeadFrame : public View {
public:
    /// A level without a frame leaves the picture as it is.
    void setDate(enumVipLevel level);

protected:
    struct Shape {
        std::string_view layout;
        std::string_view frameMember;
        std::string_view sexFrameMember;
        std::array<std::string_view, 3> pictures;
    };

    explicit VipHeadFrame(const Shape& shape);

private:
    void bind(LayoutBindings& layout) final;

    Shape m_shape;
    engine::Ref<engine::Sprite> m_frame;
    engine::Ref<engine::Sprite> m_sexFrame;
};

/// For a head of 88, in lists and profiles. Layouts name it as <VipHdFmFangNode/>.
class VipHdFmFangNode : public VipHeadFrame {
public:
    VipHdFmFangNode();
};

/// For a head of 72, at a seat. Layouts name it as <VipHdFmYuanNode/>.
class VipHdFmYuanNode : public VipHeadFrame {
public:
    VipHdFmYuanNode();
};
