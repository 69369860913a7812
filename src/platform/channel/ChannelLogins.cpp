#include "platform/channel/ChannelLogins.h"

#include <json/value.h>

#include "common/device/Application.h"
#include "common/device/System.h"
#include "common/text/Localization.h"
#include "common/text/StringTool.h"
#include "engine/io/JsonValue.h"
#include "net/HttpTag.h"
#include "platform/CGameState.h"
#include "platform/channel/ChannelManager.h"
#include "platform/channel/FormRequest.h"
#include "platform/channel/LoginInput.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

using engine::JsonValue;

namespace {

constexpr int kDeviceType = 2;

const CVornGenerate::ChannelLogin& channelLogin() {
    return CVornGenerate::sharedVornGenerate()->getChannelLogin();
}

/// Two decimal places for each part: "2.00.7" is 20007.
unsigned versionNumber() {
    unsigned number = 0;
    for (const int part : StringTool::versionParts(kClientVersion)) number = number * 100 + part;
    return number;
}

std::string deviceToken() {
    const std::string id = System::getUniqueID();
    return id.substr(id.find(' ') + 1);
}

/// Tells the player when there is none.
bool checkNetwork() {
    if (System::isNetAvailable()) return true;
    QxDialog::show(Localization::localizationString("tip_server_disconn2"),
                   Localization::localizationString("tip_button_ok"));
    return false;
}

void addDevice(FormRequest& request, std::string_view serverPrefix = "") {
    if (request.serverId() != 0) request.add("svrid", fmt::format("{}{}", serverPrefix, request.serverId()));
    request.add("ver", versionNumber())
        .add("devicetype", kDeviceType)
        .add("devicetoken", deviceToken())
        .add("prisonBreak", 0);
}

void addChannelUser(FormRequest& request, const ChannelManager& channel) {
    request.add("usertoken", channel.getUserToken())
        .add("userAvatar", channel.getUserAvatar())
        .add("userSex", channel.getUserSex())
        .add("channel", static_cast<int>(channel.getType()))
        .add("userAge", channel.getUserAge());
}

void addCommonTail(FormRequest& request, const ChannelManager& channel, std::string_view serverPrefix = "") {
    addDevice(request, serverPrefix);
    request.add("nickname", channel.getUserName());
    addChannelUser(request, channel);
}

void sendLogin(const FormRequest& request, std::string_view tag = HttpTag::kLogin) {
    if (request.post(tag)) CGameState::shareGameState()->set(enumGameState::HttpLogin);
}

/// The automatic login has no typed number.
std::string phoneNumberFor(PhoneOperation operation) {
    return operation == PhoneOperation::None ? clientState().getPhoneNumber() : g_kw_inputAccount;
}

void keepForOrders(const JsonValue& login) {
    clientState().thirdUid = login["thirduid"].text(clientState().thirdUid);
    clientState().thirdUserId = login["thirduserid"].text(clientState().thirdUserId);
    clientState().channelId = static_cast<int>(login["channel"].integer(clientState().channelId));
}

void sendVideoLogin(const ChannelManager& channel, std::string_view uid) {
    FormRequest request(ChannelScripts::getServerInfo(ChannelType_Marsk));
    request.add("vtoken", 0)
        .add("uid", uid)
        .addUrlEncoded("nickname", channelLogin().nickname)
        .addUrlEncoded("sessionid", channelLogin().sessionId);
    addDevice(request);
    addChannelUser(request, channel);
    sendLogin(request);
}

// A login text that is no JSON object goes out as null, which the script refuses with a message for the player.
void sendPartnerLogin() {
    Json::Value arguments;
    if (const auto login = JsonValue::parseObject(channelLogin().json)) {
        if (login->keys().empty()) return;
        keepForOrders(*login);
        arguments = login->value();
        arguments["devicetype"] = std::to_string(kDeviceType);
        arguments["devicetoken"] = deviceToken();
        arguments["ver"] = std::to_string(versionNumber());
    }
    sendLogin(FormRequest(ChannelScripts::getServerInfo(ChannelType_Partner)).addJson("args", arguments));
}

}  // namespace

void ChannelLogins::login(PhoneOperation operation, bool forBinding) {
    // Left as it was, a code asked for on a form that the player then closed would be asked for again by the quick
    // login, which would never log in.
    clientState().setOpetype(operation);
    clientState().setForBinding(forBinding);
    if (m_channel.getType() == ChannelType_Kw) baseLogin();
    if (m_channel.isPlatformChannel()) platformLogin();
}

void ChannelLogins::baseLogin() {
    if (!checkNetwork()) return;
    ProgressHUD::show();
    onRequestSendHttpLoginCmdKw();
}

void ChannelLogins::vornLogin() {
    clientState().setOpetype(PhoneOperation::None);
    clientState().setForBinding(false);
    baseLogin();
}

void ChannelLogins::platformLogin() {
    if (checkNetwork()) CVornGenerate::sharedVornGenerate()->onRequestLogin();
}

void ChannelLogins::onRequestSendHttpLoginCmdKw() {
    const PhoneOperation operation = clientState().getOpetype();
    FormRequest request(ChannelScripts::getServerInfo(m_channel.getType()));
    request.addUrlEncoded("phonenumber", phoneNumberFor(operation))
        .add("password", System::getMD5String(g_kw_inputPwd))
        .add("confirm", g_kw_inputComfirm)
        .add("vtoken", System::getMD5String(clientState().getKwToken()))
        .add("opetype", static_cast<int>(operation));
    addCommonTail(request, m_channel, "kw_");
    if (operation == PhoneOperation::BindPhone) request.add("bindid", clientState().getVornID());
    sendLogin(request, operation == PhoneOperation::RequestCode ? HttpTag::kGetConfirm : HttpTag::kLogin);
}

void ChannelLogins::onRequestSendHttpLoginCmd() {
    if (m_channel.isPlatformChannel()) return onRequestSendHttpLoginPlatformLogin("");
    FormRequest request(ChannelScripts::getServerInfo(m_channel.getType()));
    request.addUrlEncoded("vtoken", CVornGenerate::sharedVornGenerate()->getLoginToken())
        .addUrlEncoded("userid", clientState().getUserAccount());
    addCommonTail(request, m_channel);
    sendLogin(request);
}

void ChannelLogins::onRequestSendHttpLoginPlatformChecSession() {
    FormRequest request(ChannelScripts::getCheckSessionServerInfo(m_channel.getType()));
    request.add("vtoken", 0).add("userid", 0).addUrlEncoded("sessionid", channelLogin().sessionId);
    addCommonTail(request, m_channel);
    request.post(HttpTag::kCheckSession);
}

void ChannelLogins::onRequestSendHttpLoginPlatformLogin(std::string_view uid) {
    if (m_channel.getType() == ChannelType_Marsk) sendVideoLogin(m_channel, uid);
    if (m_channel.getType() == ChannelType_Partner) sendPartnerLogin();
}
