/*
 * Collects a player id, and in card mode an amount, then asks for confirmation before a card is
 * sent or a ball given. openInput notes which value is being typed, onTextEditFinish routes the
 * text to takePlayerID or takeAmount, and each of them stores number and label together only after
 * its checks. onOK relies on that pairing: it looks at the label lengths alone. A ball goes on to
 * CommandConfirm, a card to sendCard, and the RichManCardInfo event updates the amount left.
 */
#include "shop/props/Prop_TuHaoKa.h"

#include <limits>

#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "proto/Props.h"
#include "shop/dialogs/CommandConfirm.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/TwoBtnDialog.h"

using namespace engine;

namespace {

constexpr std::size_t kShortestID = 5;
constexpr std::uint64_t kLeastAmount = 100'000;
constexpr std::uint64_t kLargestRequestValue = std::numeric_limits<std::int32_t>::max();

bool allDigits(std::string_view text) {
    // all_of is true for an empty range, so empty text has to be ruled out separately.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Ref<Prop_TuHaoKa> Prop_TuHaoKa::show(Node* parent, std::uint16_t propID, PropKind kind) {
    const auto dialog = make<Prop_TuHaoKa>(propID, kind);
    dialog->open(parent);
    return dialog;
}

Prop_TuHaoKa::Prop_TuHaoKa(std::uint16_t propID, PropKind kind) : m_propID(propID), m_mode(kind) {
    loadLayout("tuhaoka");
    setKeysEnabled(true);
}

void Prop_TuHaoKa::bind(LayoutBindings& layout) {
    bindFrame(layout, "_spriteBg", "bg");
    layout.member("lblInputChip", m_inputChip);
    layout.member("_textID", m_textID);
    layout.member("lblChip", m_chipLeft);
    layout.member("btnOK", m_ok);
    layout.member("title", m_title);
    layout.member("_desc1", m_desc);
    layout.member("jine", m_amountCaption);
    layout.member("shenyu", m_leftCaption);
    layout.member("longzhuTips", m_ballTips);
    layout.member("chipRow", m_chipRow);
    layout.handler("onId", [this] { openInput(Target::PlayerID); });
    layout.handler("onChip", [this] { openInput(Target::Amount); });
    layout.handler("onOK", [this] { onOK(); });
}

void Prop_TuHaoKa::entered() {
    Popup::entered();
    // A single space stands for no input; onOK counts on its length of one.
    m_inputChip->setText(" ");
    m_textID->setText(" ");
    m_chipLeft->setText("0");
    m_ballTips->setVisible(false);
    if (m_mode == PropKind::DragonBall) setLongzhu();
}

void Prop_TuHaoKa::setLongzhu() {
    m_title->setText("尨珠转增");
    m_amountCaption->setVisible(false);
    m_leftCaption->setVisible(false);
    // Without its caption the amount has nothing to say in ball mode.
    m_chipRow->setVisible(false);
    m_desc->setVisible(false);
    m_chipLeft->setVisible(false);
    m_ballTips->setVisible(true);
    m_ok->setTitle("转增");
}

void Prop_TuHaoKa::close() {
    if (isClosing()) return;
    // The text field is shared. It is hidden only while it reports to this dialog, so a field that
    // another listener has taken over stays open.
    auto* field = Veziv::UI::TextFiled::getIntance();
    field->setText("");
    if (field->m_pCurrentEvent == this) field->hide();
    Popup::close();
}

void Prop_TuHaoKa::openInput(Target target) {
    m_target = target;
    auto* field = Veziv::UI::TextFiled::getIntance();
    field->m_pCurrentEvent = this;
    field->show();
}

std::optional<std::int32_t> Prop_TuHaoKa::readPlayerID(std::string_view text) {
    // A number too large even for 64 bits comes back as their maximum and fails the same limit:
    // 2147483647 passes, 2147483648 does not.
    if (!allDigits(text) || readLeadingNumber(text) > kLargestRequestValue) return std::nullopt;
    return static_cast<std::int32_t>(readLeadingNumber(text));
}

std::uint64_t Prop_TuHaoKa::readLeadingNumber(std::string_view text) {
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests for overflow before multiplying. At 1844674407370955161 a further 5 still fits and
        // gives the maximum itself; a further 6 does not, and the maximum is returned in its
        // place.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::numeric_limits<std::uint64_t>::max();
        }
        value = value * 10 + digit;
    }
    return value;
}

void Prop_TuHaoKa::onTextEditFinish() {
    const std::string typed = Veziv::UI::TextFiled::getIntance()->getText();
    log::debug("Prop_TuHaoKa strChip:{}", typed);
    // An empty edit leaves the value accepted earlier.
    if (typed.empty()) return;
    if (m_target == Target::PlayerID) return takePlayerID(typed);
    if (m_target == Target::Amount) return takeAmount(typed);
}

void Prop_TuHaoKa::takePlayerID(std::string_view text) {
    // The request carries the id in 32 bits: "12345x" or an overflow would reach someone else.
    const auto id = readPlayerID(text);
    if (text.size() < kShortestID || !id) return MyToast::sendeToast("请输入有效ID!");
    m_playerID = *id;
    m_textID->setText(text);
}

void Prop_TuHaoKa::takeAmount(std::string_view text) {
    const std::uint64_t amount = readLeadingNumber(text);
    log::debug("Prop_TuHaoKa l:{}", amount);
    // Beyond 32 bits the request would carry another amount.
    if (amount < kLeastAmount || amount > kLargestRequestValue) {
        return MyToast::sendeToast("请输入合适有效的金额\n\t最低为10万！");
    }
    // Comes after the range check, so "200000x" gets this message, while "abc" and "-5" read as 0
    // and get the one above.
    if (!allDigits(text)) return MyToast::sendeToast("请输入一个非负的数字！");
    m_amount = static_cast<std::int32_t>(amount);
    m_inputChip->setText(text);
}

void Prop_TuHaoKa::onOK() {
    if (isClosing()) return;
    const bool givesBall = m_mode == PropKind::DragonBall;
    if (!givesBall && m_inputChip->text().size() <= 1) return MyToast::sendeToast("请输入兑换金额!");
    if (m_textID->text().size() < kShortestID) return MyToast::sendeToast("请输入有效ID!");
    if (givesBall) {
        // On the bag that opened this dialog, which outlives it.
        Node* bag = parent();
        CommandConfirm::show(fmt::format("是否转增龙珠给玩家:{}?", m_textID->text()), CommandConfirm::GiveBall, bag,
                             m_propID, m_playerID, "");
        // This path calls removeFromParent instead of close, so it hides the field itself. The
        // removal comes last, since the dialog may be gone afterwards; the confirmation already
        // has its arguments.
        auto* field = Veziv::UI::TextFiled::getIntance();
        if (field->m_pCurrentEvent == this) field->hide();
        removeFromParent();
        return;
    }
    const auto dialog = make<TwoBtnDialog>(
        this, TwoBtnDialog::Handler(), [this](std::span<const std::byte>) { sendCard(); },
        std::span<const std::byte>());
    dialog->open(this);
    dialog->setDesc("\n是否确定兑换?");
    dialog->setRightBtnTitle("确认");
}

// Runs on confirmation and reads the members only then. onOK has let nothing through before both
// values were accepted, so they fit the 32 bits of the request.
void Prop_TuHaoKa::sendCard() {
    Proto::stRichCardC request;
    request.propID = m_propID;
    request.amount = m_amount;
    request.receiverCharID = static_cast<Proto::CharID>(m_playerID);
    SendLoginServerData(request);
}

void Prop_TuHaoKa::onEventDone(Event id, const EventData& data) {
    if (id != Event::RichManCardInfo) return;
    const auto* card = data.as<Proto::stRichCardInfo>();
    // Information about another prop would otherwise overwrite the amount left or, with 0, hide
    // this dialog.
    if (!card || card->propID != m_propID) return;
    m_chipLeft->setText(std::to_string(card->amountLeft));
    if (card->amountLeft == 0) HideLayer();
}
