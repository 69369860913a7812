/*
 * Loads a layout by the names in a Shape and swaps the frame picture by level. The two subclasses
 * differ only in the Shape they pass.
 */
#include "ui/widgets/VipHeadFrame.h"

VipHeadFrame::VipHeadFrame(const Shape& shape) : m_shape(shape) {
    loadLayout(shape.layout);
    setAnchor({0.5f, 0.5f});
    setVisible(false);
}

void VipHeadFrame::bind(LayoutBindings& layout) {
    layout.member(m_shape.frameMember, m_frame);
    layout.member(m_shape.sexFrameMember, m_sexFrame);
}

void VipHeadFrame::setDate(enumVipLevel level) {
    // None is 0, so it wraps round to the largest size_t and fails the range check; Gold becomes
    // index 0.
    const std::size_t index = static_cast<std::size_t>(level) - 1;
    if (index < m_shape.pictures.size()) m_frame->setPicture(m_shape.pictures[index]);
    m_sexFrame->setVisible(false);
}

VipHdFmFangNode::VipHdFmFangNode()
    : VipHeadFrame({"vip_hdFram_fang",
                    "vipJinFrame2",
                    "vipSexFrameFang",
                    {"headframe_jin1.png", "headframe_baijin1.png", "headframe_zhuanshi2.png"}}) {}

VipHdFmYuanNode::VipHdFmYuanNode()
    : VipHeadFrame(
          {"vip_hdFram_yuan", "vipJinFrame1", "vipSexFrameYuan", {"jin1.png", "baijin1.png", "zhuanshi2.png"}}) {}
