#include "shop/bank/MoneyBank.h"

#include <charconv>

#include "common/text/Money.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr int kDigits = 4;

void send(Proto::stMoneyBankC::Operation operation, std::int64_t amount) {
    Proto::stMoneyBankC request;
    request.operation = operation;
    request.amount = amount;
    SendLoginServerData(request);
}

}  // namespace

void MoneyBank::show(Node* parent) {
    make<MoneyBank>()->open(parent);
}

MoneyBank::MoneyBank() : Popup(Stacking::Panel) {
    loadLayout("moneybank");
    setKeysEnabled(true);
}

void MoneyBank::bind(LayoutBindings& layout) {
    bindFrame(layout, "_spriteBg", "");
    layout.member("_labelMoney1", m_carried);
    layout.member("_labelMoney2", m_banked);
    layout.member("_desc2", m_limits);
    layout.member("_textWrite", m_amount);
    layout.handler("keybroad", [this] { onKeyboard(); });
    layout.handler("onIn", [this] { onIn(); });
    layout.handler("onOut", [this] { onOut(); });
    layout.handler("onClickblack", [this] { HideLayer(); });
}

void MoneyBank::entered() {
    Popup::entered();
    m_amount->setText("0");
    m_carried->setText(Utilities::GetMoneyString(clientState().role().chips, kDigits));
    m_banked->setText(Utilities::GetMoneyString(clientState().getMoneyBankValue(), kDigits));
    const auto& limits = clientState().getGlobalConfig();
    m_limits->setText(fmt::format("1.保险箱最低需存入：{}\n2.线上携带量不得小于：{}",
                                  Utilities::GetMoneyString(limits.minDeposit, kDigits),
                                  Utilities::GetMoneyString(limits.minCarried, kDigits)));
    SendLoginServerData(Proto::stMoneyBankQueryC());
}

void MoneyBank::onKeyboard() {
    auto* field = Veziv::UI::TextFiled::getIntance();
    field->m_pCurrentEvent = this;
    field->show();
}

void MoneyBank::onTextEditFinish() {
    const std::string typed = Veziv::UI::TextFiled::getIntance()->getText();
    if (typed.empty()) return;
    if (!std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; })) {
        return MyToast::sendeToast("请输入一个非负的数字！");
    }
    m_amount->setText(typed);
}

std::optional<std::int64_t> MoneyBank::readAmount(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int64_t> MoneyBank::amount() const {
    const auto value = readAmount(m_amount->text());
    if (!value) MyToast::sendeToast("请输入正确的数值！");
    return value;
}

void MoneyBank::onIn() {
    const auto value = amount();
    if (!value) return;
    const auto& limits = clientState().getGlobalConfig();
    if (*value < limits.minDeposit) return MyToast::sendeToast("存入数量过低！");
    std::int64_t left = 0;
    if (__builtin_sub_overflow(clientState().role().chips, *value, &left) || left < limits.minCarried) {
        return MyToast::sendeToast("线上携带量过低！");
    }
    send(Proto::stMoneyBankC::Deposit, *value);
}

void MoneyBank::onOut() {
    const auto value = amount();
    if (!value) return;
    if (*value <= 0) return MyToast::sendeToast("请输入正确的数值！");
    send(Proto::stMoneyBankC::Withdraw, *value);
}

void MoneyBank::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::ChipsRefreshed:
            if (const auto* chips = data.as<Proto::stRefreshChips>()) {
                m_carried->setText(Utilities::GetMoneyString(chips->chips, kDigits));
            }
            return;
        case Event::SafeBoxValueArrived:
            m_banked->setText(Utilities::GetMoneyString(clientState().getMoneyBankValue(), kDigits));
            return;
        default: return;
    }
}
