// The privileges of the platform's VIP members, as rich text that the game carries.
#pragma once

#include "common/text/TextType.h"
#include "ui/base/Popup.h"

namespace vip {

class VornVipPanel : public Popup {
public:
    static void show(engine::Node* parent);

    VornVipPanel();

    bool touchBegan(const engine::Touch& touch) override;

    /// The runs of the packaged file; none when it cannot be read.
    static std::vector<TextType> onReadXml(std::string_view file);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Node> m_container;
};

}  // namespace vip
