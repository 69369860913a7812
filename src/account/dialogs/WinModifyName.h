// Asks for a new role name. The name counts at once, before any answer of the server.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class WinModifyName : public Popup, private Veziv::UI::TextFiledEvent {
public:
    static void show(engine::Node* parent) { engine::make<WinModifyName>()->open(parent); }

    WinModifyName();

    /// At most this many bytes and characters.
    static constexpr std::size_t kMaxBytes = 32;
    static constexpr std::size_t kMaxCharacters = 20;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void onTextEditFinish() override;
    void onOK();

    std::string m_pendingName;
    engine::Ref<engine::Label> m_desc;
    engine::Ref<engine::Label> m_textWrite;
};
