// Tells a player that there are no more free chips, and offers the shop and payment by SMS.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class MsgComDialog : public Popup {
public:
    static engine::Ref<MsgComDialog> createMsgComDialog(std::string_view text) {
        return engine::make<MsgComDialog>(text);
    }

    explicit MsgComDialog(std::string_view text);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Label> m_text;
};
