/*
 * Runs the dialog that founds a club. A tap on an input claims the shared text field, which
 * reports back through onTextEditFinish; the text goes into a label, and a name is also sent to be
 * checked. That answer arrives later in handleCheckClubName and sets m_nameTaken. onCreate reads
 * the labels, the flag and the chosen logo, and sends the request once its checks pass.
 */
#include "club/hall/ClubCreate.h"

#include "club/ClubRecords.h"
#include "club/hall/ClubSelLogo.h"
#include "common/text/Encoding.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "proto/Club.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

using Veziv::UI::TextFiled;

namespace {

// Both limits are inclusive: a name of 7 passes and one of 8 is refused. The toasts in onCreate
// spell the numbers out, so they have to change together.
constexpr std::size_t kLongestName = 7;
constexpr std::size_t kLongestIntroduction = 20;
/// A founder needs more than this.
constexpr std::int64_t kFoundingChips = 999'999;
/// The name service's word for a free name.
constexpr std::string_view kNameIsFree = "false";

}  // namespace

ClubCreate::ClubCreate() {
    // Comes first, since the nodes used below are filled from the layout.
    loadLayout("lianmeng_1interface_a");
    INSTANCE = this;
    m_selfSprite->setVisible(false);
    m_selLogoTTF->setVisible(true);
}

ClubCreate::~ClubCreate() {
    // Clears the pointer only while it is still this dialog's, so a newer dialog that has taken it
    // over stays reachable.
    if (INSTANCE == this) INSTANCE = nullptr;
}

void ClubCreate::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("nameInput", m_nameInput);
    layout.member("contentInput", m_contentInput);
    layout.member("nameText", m_nameLabel);
    layout.member("contentText", m_contentLabel);
    layout.member("m_selfSprite", m_selfSprite);
    layout.member("selLogoTTF", m_selLogoTTF);
    layout.handler("onName", [this] { edit(m_nameInput); });
    layout.handler("onInput", [this] { edit(m_contentInput); });
    layout.handler("onCreate", [this] { onCreate(); });
    layout.handler("onCancel", [this] { close(); });
    layout.handler("onIconChange", [this] { engine::make<ClubSelLogo>()->open(this); });
}

void ClubCreate::exited() {
    Popup::exited();
    // The text field is shared; it is hidden only if this dialog was the last to claim it, so
    // another user's input stays open.
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

void ClubCreate::edit(engine::Node* input) {
    // Remembered because the finish event does not say which input was edited.
    m_currentInput = input;
    TextFiled::getIntance()->m_pCurrentEvent = this;
    TextFiled::getIntance()->show();
}

void ClubCreate::onTextEditFinish() {
    const std::string text = TextFiled::getIntance()->getText();
    const bool isName = m_currentInput == m_nameInput;
    (isName ? m_nameLabel : m_contentLabel)->setText(text);
    if (isName) clubs::checkName(text);
}

void ClubCreate::handleCheckClubName(std::string_view answer) {
    // Compares the whole answer, so anything but the exact word, even an empty answer, counts as
    // taken.
    m_nameTaken = answer != kNameIsFree;
    if (m_nameTaken) MyToast::sendeToast("联盟名称已被使用！");
}

void ClubCreate::setSelClubLogo(std::uint32_t logo) {
    m_logo = logo;
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(clubs::logoUrl(logo), m_selfSprite);
    m_selfSprite->setVisible(true);
    m_selLogoTTF->setVisible(false);
}

void ClubCreate::onCreate() {
    const std::string_view name = m_nameLabel->text();
    const std::string_view introduction = m_contentLabel->text();
    if (name.empty()) return MyToast::sendeToast("请输入名字！");
    if (Utilities::Utf8StringLen(name) > kLongestName) return MyToast::sendeToast("名字不能超过7个汉字或字母！");
    if (Utilities::Utf8StringLen(introduction) > kLongestIntroduction)
        return MyToast::sendeToast("介绍不能超过20个汉字或字母！");
    if (m_nameTaken) return MyToast::sendeToast("联盟名称已被使用，请重新输入！");
    // 999,999 chips are refused, and 1,000,000 are enough.
    if (clientState().role().chips <= kFoundingChips)
        return MyToast::sendeToast("对不起，您的金币不足，创建联盟失败！");
    Proto::stCreateClubC request;
    request.name = name;
    // Still 0 when no logo was picked, since that is not among the checks.
    request.logo = m_logo;
    request.introduction = introduction;
    SendLoginServerData(request);
    close();
}
