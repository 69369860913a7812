/*
 * Takes a password from the shared text field and uses it in one of two ways. In create mode it
 * goes out with the picked room's terms in a creation request. In join mode it is left in the
 * client state while the room's server is asked about the locked room. That needs the server's
 * address, which comes with the room details, so these are requested whenever the address is not
 * known.
 */
#include "lobby/password/InputPwdLayer.h"

#include "engine/core/Utf8.h"
#include "net/ServerLinks.h"
#include "proto/RoomEntry.h"
#include "session/CCommandHandle.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

using Veziv::UI::TextFiled;

namespace {

// Taken from the protocol type, so that the check and the request's field agree on the length. The
// text in faultOf names the number of digits in words and has to follow any change.
constexpr std::size_t kPasswordLength = sizeof(Proto::RoomPassword);
constexpr std::uint8_t kHeadsUpSeats = 2;
constexpr std::uint8_t kUsualSeats = 6;

/// Empty for a good password.
std::string_view faultOf(std::string_view password) {
    // The length is counted in characters, not bytes, and the next check admits ASCII digits only.
    // So "007" is good, while "-12" has the right length and fails on the sign.
    if (engine::utf8::length(password) != kPasswordLength) return "请输入一个非负的3位整数！";
    if (password.find_first_not_of("0123456789") != std::string_view::npos) return "请输入一个非负的整数！";
    return "";
}

void requestDetails(Proto::RoomID roomId) {
    clientState().roomList.OnRequestRoomDetailDataList(roomId, enumGameRoomType::SelfCreated);
}

}  // namespace

void InputPwdLayer::askToJoin(Proto::RoomID roomId) {
    const auto dialog = engine::make<InputPwdLayer>();
    // A new dialog is in create mode, so mode and room are set before it opens.
    dialog->m_bJoinMode = true;
    dialog->m_nRoomID = roomId;
    dialog->open();
    // Asked now, the server's address is there by the time the password has been typed.
    if (!clientState().roomList.GetRoomInfo(roomId)) requestDetails(roomId);
}

InputPwdLayer::InputPwdLayer() {
    loadLayout("create_pwdroom_putpwd");
}

void InputPwdLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("hint", m_hint);
    layout.handler("onInputPwd", [this] { onInputPwd(); });
    layout.handler("onOK", [this] { onOk(); });
    layout.handler("onClose", [this] { close(); });
}

void InputPwdLayer::exited() {
    Popup::exited();
    // The text field is one shared object. Only the dialog it currently serves may hide it;
    // otherwise closing this one could end the input of another.
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

void InputPwdLayer::onInputPwd() {
    TextFiled::getIntance()->m_pCurrentEvent = this;
    // A password: the keyboard's input line shows none of it, as the dialog's label shows only stars.
    TextFiled::getIntance()->show(true);
}

void InputPwdLayer::onTextEditFinish() {
    m_password = TextFiled::getIntance()->getText();
    if (const std::string_view fault = faultOf(m_password); !fault.empty()) {
        // m_password is therefore either empty or free of faults, which is why onOk tests for
        // nothing but emptiness. A faulty entry also wipes an earlier good one, and the label
        // loses its stars.
        m_password.clear();
        MyToast::sendeToast(fault);
    }
    m_hint->setColor(engine::kBlack);
    m_hint->setText(std::string(m_password.size(), '*'));
}

void InputPwdLayer::onOk() {
    if (m_password.empty()) return MyToast::sendeToast("请输入密码！");
    if (!m_bJoinMode) {
        createRoom();
    } else if (!askServerForPassword()) {
        requestDetails(m_nRoomID);
    }
    removeFromParent();
}

void InputPwdLayer::onEventDone(Event id, const EventData& data) {
    if (id != Event::RoomDetailsLoaded || !m_bJoinMode || data.number<Proto::RoomID>() != m_nRoomID) return;
    if (!m_hasAnsweredDetails && !isClosing()) m_hasAnsweredDetails = askServerForPassword();
}

// True means only that the server's address was known; a failed connection returns true as well.
bool InputPwdLayer::askServerForPassword() const {
    DataManager& state = clientState();
    const stRoomInfo* server = state.roomList.GetRoomInfo(m_nRoomID);
    if (!server) return false;
    // The request below carries ids alone. The typed password and its room must be in the client
    // state before the answer comes, since the comparison needs them.
    state.roomPassword = m_password;
    state.passwordRoomId = m_nRoomID;
    if (CCommandHandle::sharedCommondHandle()->ConnectRoomServer(server->address, server->port)) {
        Proto::stRoomPasswordC request;
        request.lockedRoomID = m_nRoomID;
        request.visitorCharID = state.role().charID;
        SendRoomServerData(request);
    }
    return true;
}

void InputPwdLayer::createRoom() const {
    const auto& role = clientState().role();
    Proto::stCreatePwdRoomC request;
    request.ownerCharID = role.charID;
    request.account.fill(role.account.view());
    request.roomType = static_cast<Proto::ServerRoomType>(m_newRoom.type);
    request.smallBlind = m_newRoom.smallBlind;
    request.capacity = m_newRoom.isHeadsUp ? kHeadsUpSeats : kUsualSeats;
    request.ante = static_cast<std::uint32_t>(m_newRoom.ante);
    request.minMultiple = static_cast<std::uint32_t>(m_newRoom.minMulti);
    request.maxMultiple = static_cast<std::uint32_t>(m_newRoom.maxMulti);
    // The id is tested first, so without a character nothing is sent. The loading scene below is
    // reached only after a successful send.
    request.password.fill(m_password);
    // Using the room card has opened the connection.
    if (role.charID == 0 || !SendRoomServerData(request)) return MyToast::sendeToast("创建房间失败！");

    clientState().getGameData()->pendingSeatID = 0;
    OnlineEventManager::showLoadingSceneToJoin();
}
