#include "platform/channel/ChannelGuests.h"

#include "common/config/ServerUrls.h"
#include "common/events/EventManager.h"
#include "common/text/CUrlEncode.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Utf8.h"
#include "engine/io/JsonValue.h"
#include "net/CHttpHandle.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"

using engine::JsonValue;

namespace {

// In bytes.
constexpr std::size_t kLongestId = 63;
constexpr std::size_t kLongestNickname = 31;

std::string cut(std::string_view text, std::size_t bytes) {
    return std::string(engine::utf8::fit(text, bytes));
}

stChannelInfo readChannelInfo(const JsonValue& answer) {
    const auto number = [&](std::string_view key) {
        return engine::leadingNumber<int>(answer[key].text()).value_or(0);
    };
    const JsonValue details = JsonValue::parse(answer["dataInfo"].text()).value_or(JsonValue());
    return {.platform = number("platform"),
            .vornid = cut(answer["vornid"].text(), kLongestId),
            .nickname = cut(answer["nickname"].text(), kLongestNickname),
            .headImg = Utilities::UrlDecode(details["headImg"].text()),
            .sex = number("sex"),
            .age = number("age")};
}

/// The platform's record of the user, if it still has one: a logout empties its cache.
stVornUserBaseData* platformUser(std::string_view id) {
    CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
    if (platform->IsMySelf(id)) return platform->GetVornMainUserData();
    return platform->GetVornUserData(id);
}

}  // namespace

const stChannelInfo* ChannelGuests::getInfo(std::string_view id) {
    if (const auto found = m_infos.find(id); found != m_infos.end()) return &found->second;
    requestChannelInfo(id);
    return nullptr;
}

void ChannelGuests::requestChannelInfo(std::string_view id) {
    if (std::ranges::find(m_pendingIds, id) != m_pendingIds.end()) return;
    CHttpHandle::shareHttpHandle()->sendGetData(
        getConfigUrl() + "/accnt3rd_query.php?vornid=" + Utilities::UrlEncode(id), HttpTag::kChannelInfo);
}

void ChannelGuests::handleChannelInfo(std::string_view answer) {
    if (answer == "false") return;
    const auto root = JsonValue::parseObject(answer);
    if (!root) engine::log::warning("parse fail");
    if (!root || root->keys().empty()) return;

    const stChannelInfo info = readChannelInfo(*root);
    m_infos.try_emplace(info.vornid, info);
    const auto waiting = std::ranges::find(m_pendingIds, info.vornid);
    if (waiting == m_pendingIds.end()) return;
    m_pendingIds.erase(waiting);
    stVornUserBaseData* user = platformUser(info.vornid);
    if (!user) return;
    copyToVornData(*user, info);
    postEvent(Event::UserDataArrived, info.vornid);
}

bool ChannelGuests::resetVornUserData(stVornUserBaseData& user) {
    const stChannelInfo* info = getInfo(user.id);
    if (info) {
        copyToVornData(user, *info);
    } else if (std::ranges::find(m_pendingIds, user.id) == m_pendingIds.end()) {
        m_pendingIds.push_back(user.id);
    }
    return info != nullptr;
}

void ChannelGuests::copyToVornData(stVornUserBaseData& user, const stChannelInfo& info) const {
    user.age = info.age;
    user.sex = info.sex;
    user.nickname = info.nickname;
    user.channelPlatform = info.platform;
    const std::string head =
        info.headImg.empty() ? m_channel.getChannelAvatarUrl(static_cast<ChannelType>(info.platform)) : info.headImg;
    if (!head.empty()) user.headImageUrl = head;
    if (user.headImageUrl.empty()) return;
    user.smallPhotos.clear();
    user.largePhotos.clear();
}

void ChannelGuests::removeInfo(std::string_view id) {
    m_infos.erase(std::string(id));
}
