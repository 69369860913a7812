// Changes the password of the platform account. The web service checks the old one; the device does not.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class WinModifyPwd : public Popup, private Veziv::UI::TextFiledEvent {
public:
    static void show(engine::Node* parent) { engine::make<WinModifyPwd>()->open(parent); }

    WinModifyPwd();

    void onEventDone(Event id, const EventData& data) override;

private:
    enum class Field { None, Old, New, Repeat };

    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void onTextEditFinish() override;
    void write(Field field);
    void onOK();
    void onAnswer(std::string_view answer);

    Field m_field = Field::None;
    std::string m_old;
    std::string m_new;
    std::string m_repeat;
    engine::Ref<engine::Label> m_labels[3];
};
