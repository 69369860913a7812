/*
 * Runs a form whose fields exist only where the layout of its kind has a label for them. edit()
 * notes the tapped field and opens the shared text input with this form as its listener;
 * onTextEditFinish() writes the result into that field's label. The labels are the sole store of
 * what was typed, so onSumbit() reads them back, checks them and hands them to GameActivityConfirm
 * before the form removes itself.
 */
#include "activity/claim/GameActivityInfo.h"

#include <algorithm>

#include "activity/claim/GameActivityConfirm.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "proto/Rewards.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr int kAddressForm = 1;
constexpr std::size_t kMobileDigits = 11;

}  // namespace

Ref<GameActivityInfo> GameActivityInfo::create(int kind, ContactOrigin origin) {
    return make<GameActivityInfo>(kind, std::move(origin));
}

GameActivityInfo::GameActivityInfo(int kind, ContactOrigin origin) : m_kind(kind), m_origin(std::move(origin)) {
    loadLayout(kind == kAddressForm ? "gameActivityInfo2" : "gameActivityInfo");
    // Reads m_origin, as the parameter has been moved from. The layout has to be loaded first,
    // since setDragonTitle() needs the title label it binds.
    if (m_origin.wish) setDragonTitle();
}

void GameActivityInfo::bind(LayoutBindings& layout) {
    bindFrame(layout, "background");
    // A kind's layout names only the fields it asks for.
    m_name = layout.optionalMember<Label>("NameText");
    m_phone = layout.optionalMember<Label>("phoneText");
    m_address = layout.optionalMember<Label>("addrText");
    m_addressTitle = layout.optionalMember<Label>("addOrDragon");
    if (m_name) layout.handler("onName", [this] { edit(Field::Name); });
    if (m_phone) layout.handler("onPhone", [this] { edit(Field::Phone); });
    if (m_address) layout.handler("onAddr", [this] { edit(Field::Address); });
    layout.handler("onSumbit", [this] { onSumbit(); });
    layout.handler("onCancel", [this] { onCancel(); });
}

void GameActivityInfo::setDragonTitle() {
    // The flag travels on to the confirmation with m_origin. A wish uses the address field, so it
    // must pass the address check as well.
    m_origin.wish = true;
    if (m_addressTitle) m_addressTitle->setText("请输入您的愿望");
}

void GameActivityInfo::setText(const ContactTexts& texts) {
    if (m_phone) m_phone->setText(texts.phone);
    if (m_address) m_address->setText(texts.address);
    if (m_name) m_name->setText(texts.name);
}

int GameActivityInfo::verifyMsisdn(std::string_view text) {
    // Counts bytes: eleven full-width digits take 33 and yield 1, while "1234567890a" has the
    // right length and yields 2.
    if (text.size() != kMobileDigits) return 1;
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) ? 0 : 2;
}

bool GameActivityInfo::verifyName(std::string_view text) {
    // The bytes must exceed the characters by at least two. "Li" fails (3 < 2), one accented
    // two-byte letter fails (2 < 2), and one Chinese character of three bytes passes (2 < 3).
    return utf8::length(text) + 1 < text.size();
}

void GameActivityInfo::edit(Field field) {
    m_field = field;
    auto* input = Veziv::UI::TextFiled::getIntance();
    input->m_pCurrentEvent = this;
    input->show();
}

void GameActivityInfo::onTextEditFinish() {
    const std::string text = Veziv::UI::TextFiled::getIntance()->getText();
    // Finishing with nothing typed keeps the field's former text.
    if (text.empty()) return;
    Label* label = m_field == Field::Name ? m_name.get() : m_field == Field::Phone ? m_phone.get() : m_address.get();
    if (label) label->setText(text);
}

ContactTexts GameActivityInfo::typed() const {
    const auto textOf = [](const Ref<Label>& label) { return label ? std::string(label->text()) : std::string(); };
    // The order is phone, name, address. All three are strings, so a swap would compile unnoticed.
    return {textOf(m_phone), textOf(m_name), textOf(m_address)};
}

void GameActivityInfo::onSumbit() {
    const ContactTexts texts = typed();
    // Each check depends on its label, because a field the layout lacks reads as empty and would
    // block the form for good. The first failure ends the submit with its toast.
    if (m_name && texts.name.empty()) return MyToast::sendeToast("请填写名字");
    if (m_name && !verifyName(texts.name)) return MyToast::sendeToast("请填写正确的名字");
    if (m_phone && texts.phone.empty()) return MyToast::sendeToast("请填写手机号码");
    if (m_phone && verifyMsisdn(texts.phone) != 0) return MyToast::sendeToast("请填写正确的手机号码");
    if (m_address && texts.address.empty()) return MyToast::sendeToast("请填写地址");
    if (m_address && !verifyAddr(texts.address)) return MyToast::sendeToast("请填写正确的地址");
    // parent() is read here because the form leaves it on the next line.
    GameActivityConfirm::show(texts, m_origin, m_kind, parent());
    removeFromParent();
}

void GameActivityInfo::onCancel() {
    postEvent(Event::ContactCancelled);
    removeFromParent();
}

void GameActivityInfo::onEventDone(Event id, const EventData& data) {
    if (id != Event::CardPartyRewardReceived || !m_origin.item) return;
    if (const auto* claimed = data.as<Proto::stActivityClaimed>(); claimed && claimed->itemID == m_origin.item->id) {
        MyToast::sendeToast("已成功提交");
    }
}
