// Hands something to another player by his id: chips from the rich-man card, or, in ball mode, one dragon ball.
// The rich-man card stays open across sends, showing what the card still holds.
#pragma once

#include <optional>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "state/props/PropManager.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class Prop_TuHaoKa : public Popup, public Veziv::UI::TextFiledEvent {
public:
    /// `kind` is the prop's: a rich-man card, or a dragon ball to give.
    static engine::Ref<Prop_TuHaoKa> show(engine::Node* parent, std::uint16_t propID, PropKind kind);

    Prop_TuHaoKa(std::uint16_t propID, PropKind kind);

    void onTextEditFinish() override;
    void onEventDone(Event id, const EventData& data) override;
    void entered() override;
    void close() override;
    void backKeyPressed() override { Popup::close(); }

    void setLongzhu();
    void HideLayer() { close(); }

    /// A player id as the server takes it: digits only, within a signed 32-bit number.
    static std::optional<std::int32_t> readPlayerID(std::string_view text);
    /// The leading decimal number of the text, as the amount field reads it; at most the largest 64-bit value.
    static std::uint64_t readLeadingNumber(std::string_view text);

private:
    enum class Target { None, PlayerID, Amount };

    void bind(LayoutBindings& layout) override;
    void openInput(Target target);
    void takePlayerID(std::string_view text);
    void takeAmount(std::string_view text);
    void onOK();
    void sendCard();

    engine::Ref<engine::Label> m_inputChip;
    engine::Ref<engine::Label> m_textID;
    engine::Ref<engine::Label> m_chipLeft;
    engine::Ref<engine::Button> m_ok;
    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Node> m_desc;
    engine::Ref<engine::Node> m_amountCaption;
    engine::Ref<engine::Node> m_leftCaption;
    engine::Ref<engine::Node> m_ballTips;
    engine::Ref<engine::Node> m_chipRow;
    std::uint16_t m_propID;
    PropKind m_mode;
    Target m_target = Target::None;
    std::int32_t m_playerID = 0;
    std::int32_t m_amount = 0;
};
