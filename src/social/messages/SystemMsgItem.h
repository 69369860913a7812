// One stored system message: its text and when it came, as month, day and time.
#pragma once

#include "common/config/SaveDataManger.h"
#include "engine/nodes/Label.h"
#include "ui/base/Screen.h"

class SystemMsgItem : public View {
public:
    static engine::Ref<SystemMsgItem> create() { return engine::make<SystemMsgItem>(); }

    SystemMsgItem() { loadLayout("systemitem"); }

    void setProperty(const stSystemMsg& message);

private:
    void bind(LayoutBindings& layout) override {
        layout.member("themeContent", m_text);
        layout.member("Leftatime", m_date);
    }

    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::Label> m_date;
};
