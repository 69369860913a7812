// A small head in its frame, with marks for a VIP and for a player who is online.
#pragma once

#include "ui/widgets/VipHeadFrame.h"

class HeadCell : public View {
public:
    static engine::Ref<HeadCell> create() { return engine::make<HeadCell>(); }

    HeadCell();

    /// `head` replaces the one before it; null keeps that.
    void reset(engine::Ref<engine::Node> head, bool online, bool girl, bool vip);
    void hideBorder() { m_frame->setVisible(false); }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Sprite> m_online;
    engine::Ref<engine::Sprite> m_background;
    engine::Ref<engine::Sprite> m_frame;
    engine::Ref<engine::Sprite> m_vipMark;
    engine::Ref<VipHdFmFangNode> m_vipFrame;
    engine::Ref<engine::Node> m_head;
};
