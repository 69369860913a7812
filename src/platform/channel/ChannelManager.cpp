#include "platform/channel/ChannelManager.h"

#include "common/config/ServerUrls.h"
#include "common/config/Settings.h"
#include "common/device/JavaClasses.h"
#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "engine/io/XmlElement.h"
#include "net/CHttpHandle.h"
#include "platform/channel/FormRequest.h"
#include "platform/channel/LoginInput.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"

using ChannelScripts::GameScript;

namespace {

// In bytes.
constexpr std::size_t kLongestAvatarText = 255;

constexpr int kRankListLength = 100;
constexpr int kGameId = 101;

std::string cut(std::string_view text, std::size_t bytes) {
    return std::string(engine::utf8::fit(text, bytes));
}

/// The one script that reads and changes the head of a phone account.
FormRequest headRequest(bool read, std::string_view account) {
    return FormRequest(ChannelScripts::getGamePhp(GameScript::ChangeInfo))
        .add("isget", read ? 1 : 0)
        .add("vtoken", clientState().getKwToken())
        .add("kwaccount", account);
}

}  // namespace

ChannelManager* ChannelManager::getIntance() {
    static auto* instance = new ChannelManager;
    return instance;
}

ChannelManager::ChannelManager()
    : m_type(static_cast<ChannelType>(Settings::shared()->channelType)),
      m_config(ChannelConfig::parse(engine::Files::read("ChannelConfig.xml").value_or(""))) {}

// The channel's login class

void ChannelManager::loginOut() {
    Java::kChannelLogin.call("loginOut");
}

int ChannelManager::getUserSex() const {
    return Java::kChannelLogin.ask<int>("getUserSex").value_or(0);
}

int ChannelManager::getUserAge() const {
    return Java::kChannelLogin.ask<int>("getUserAge").value_or(0);
}

std::string ChannelManager::getUserToken() const {
    return Java::kChannelLogin.ask<std::string>("getUserToken").value_or("");
}

std::string ChannelManager::getUserAvatar() const {
    return Java::kChannelLogin.ask<std::string>("getUserAvatar").value_or("");
}

std::string ChannelManager::getUserName() const {
    return Java::kChannelLogin.ask<std::string>("getUserName").value_or("");
}

// Avatars

void ChannelManager::requestConfig() {
    if (!m_avatars.empty()) return;
    CHttpHandle::shareHttpHandle()->sendGetData(getResBaseUrl() + "/ChannelConfig.xml", HttpTag::kChannelConfig);
}

void ChannelManager::parseConfig(std::string_view xml) {
    const auto root = engine::XmlElement::parse(xml);
    if (!root) {
        engine::log::warning("the downloaded ChannelConfig.xml cannot be read");
        return;
    }
    // Another root lists no avatars, but the own user is brought up to date as after any file.
    if (root.name() != "Root") engine::log::warning("the downloaded ChannelConfig.xml has no Root");
    const auto avatars =
        root.name() == "Root" ? root.child("Avatars").children("Avatar") : std::vector<engine::XmlElement>();
    for (const engine::XmlElement& avatar : avatars) {
        if (!avatar.has("channel")) continue;
        const int channel = avatar.number("channel");
        m_avatars.insert(
            {channel,
             {channel, cut(avatar.text("src"), kLongestAvatarText), cut(avatar.text("descp"), kLongestAvatarText)}});
    }
    refreshUserData();
    postEvent(Event::ChannelConfigRead);
}

const stChannelAvatar* ChannelManager::getAvatar(ChannelType channel) const {
    const auto found = m_avatars.find(channel == ChannelType_Current ? m_type : channel);
    return found == m_avatars.end() ? nullptr : &found->second;
}

std::string ChannelManager::getChannelAvatarUrl(ChannelType channel) const {
    const stChannelAvatar* avatar = getAvatar(channel);
    return avatar ? getConfigUrl() + avatar->src : "";
}

std::string ChannelManager::getAvatarUrl(ChannelType channel) const {
    const stChannelAvatar* avatar = getAvatar(channel);
    return avatar && !avatar->src.empty() ? getChannelAvatarUrl(channel) : getUserAvatar();
}

// Web scripts

void ChannelManager::changeMyInfo(int headId) {
    headRequest(false, clientState().getVornID())
        .add("headid", headId == kKeepHead ? "" : std::to_string(headId))
        .post(HttpTag::kChangeInfo);
}

void ChannelManager::getDeskHeadPhp(std::string_view account) {
    headRequest(true, account).post(HttpTag::kGetDeskHead);
}

void ChannelManager::getRankInfo(int type) {
    FormRequest(ChannelScripts::getGamePhp(GameScript::RankList))
        .add("vornid", clientState().getVornID())
        .add("opetype", type)
        .add("number", kRankListLength)
        .post(HttpTag::kGetRankInfo);
}

void ChannelManager::onRequestSendHttpBindPhone(BindPhoneStep step) {
    if (step != BindPhoneStep::RequestCode && step != BindPhoneStep::Bind) return;
    FormRequest(ChannelScripts::getBandPhoneServerInfo(m_type))
        .add("opetype", static_cast<int>(step))
        .add("uid", clientState().getMkUid())
        .add("confirm", g_kw_inputComfirm)
        .add("phonenumber", clientState().getPhoneNumber())
        .post(step == BindPhoneStep::Bind ? HttpTag::kBindPhone : HttpTag::kBindPhoneGetConfirm);
}

void ChannelManager::onRequestKZOidCmd() {
    FormRequest(ChannelScripts::getKZOServerInfo())
        .add("account", CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->id)
        .add("game_id", kGameId)
        .post(HttpTag::kKzoId);
}

void ChannelManager::refreshUserData() {
    stVornMainUserData* own = CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
    if (std::string avatar = getAvatarUrl(ChannelType_Current); !avatar.empty()) own->headImageUrl = std::move(avatar);
    own->nickname = getUserName();
    own->sex = getUserSex();
    own->age = getUserAge();
    removeInfo(own->id);
}
