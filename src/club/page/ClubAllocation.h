// A panel for handing out club assets that the club screens do not open: its layout, the back key and a label for
// an amount, and nothing behind its buttons yet.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class ClubAllocation : public Popup, public Veziv::UI::TextFiledEvent {
public:
    ClubAllocation();

    void onOk() {}
    void onClose() {}

private:
    /// The amount, which nothing types yet.
    [[maybe_unused]] std::uint32_t m_number = 0;
    engine::Ref<engine::Label> m_label;
};
