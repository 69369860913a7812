// A friend in the friend share list: head, name and a share button, which waits five minutes after a share.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class ShareCell : public View {
public:
    static constexpr float kHeight = 118;
    static constexpr int kCoolDownSeconds = 300;

    explicit ShareCell(std::function<void(ShareCell&)> share);

    void reset(std::string_view name, bool isGirl);
    /// Disabled with a share time counts down from that time.
    void setShareEnable(bool enabled, std::int64_t time);
    engine::Sprite& head() const { return *m_head; }

private:
    void bind(LayoutBindings& layout) override;
    void countDwonTimer();

    std::function<void(ShareCell&)> m_share;
    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Node> m_line;
    engine::Ref<engine::Button> m_shareButton;
    engine::Ref<engine::Label> m_countDown;
    engine::Ref<engine::Sprite> m_headFrame;
    std::int64_t m_shareTime = 0;
};
