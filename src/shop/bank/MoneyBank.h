// The safe box: chips move between those the player carries into games and those the server keeps for him.
#pragma once

#include <optional>

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class MoneyBank : public Popup, public Veziv::UI::TextFiledEvent {
public:
    static void show(engine::Node* parent);

    MoneyBank();

    void HideLayer() { close(); }
    void onTextEditFinish() override;
    void onEventDone(Event id, const EventData& data) override;
    void entered() override;

    /// The entered amount in the 64 bits of the request, or nothing for one that does not fit.
    static std::optional<std::int64_t> readAmount(std::string_view text);

private:
    void bind(LayoutBindings& layout) override;
    void onKeyboard();
    void onIn();
    void onOut();
    std::optional<std::int64_t> amount() const;

    engine::Ref<engine::Label> m_carried;
    engine::Ref<engine::Label> m_banked;
    engine::Ref<engine::Label> m_limits;
    engine::Ref<engine::Label> m_amount;
};
