// The private chat with friends as this device keeps it: the history file, about the last hundred lines a friend, and
// the unread counters of a friend list.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace engine {
class Node;
}

struct stFriend {
    std::string id;
    std::string name;
    std::int32_t unread = 0;
};

class UserRecord {
public:
    static constexpr std::string_view kFileName = "dailogData.xml";
    /// Lines kept before each new one, so a friend holds one more.
    static constexpr int kKeptLines = 100;

    static UserRecord* shareUserRecord();

    UserRecord();
    ~UserRecord();

    /// The open mail window, or null.
    void setView(engine::Node* view) { m_view = view; }
    engine::Node* view() const { return m_view; }

    void setMsgsNum(int count) { m_totalUnread = count; }
    int getTotalMsgsNum() const { return m_totalUnread; }
    void addMsgNumByID(const std::string& id) { ++m_unread[id]; }
    void checkNumByID(const std::string& id) { addMsgNumByID(id); }
    void setMsgNumZero(const std::string& id) { m_unread[id] = 0; }
    int getMsgsByID(const std::string& id) { return m_unread[id]; }
    /// The first record for an index outside the table.
    stFriend getPcFriendDataByIndex(int index) const;

    /// `talker` is 0 for a line the player sent.
    void writeDialog(std::string_view friendId, int talker, std::string_view text);
    void sendMsgToServer(std::string_view friendId, int, std::string_view text);
    void receiveMsgFromSvr(std::string_view, int, std::string_view) {}
    void deleteOverflow(std::string_view friendId, int keep);
    void deleteNodeByID(std::string_view friendId) { deleteOverflow(friendId, 0); }
    void readDialog(const std::string& friendId);
    void getMsgToDailog(const std::string& friendId);

    static void createXML(const std::string& path);
    static std::int64_t getCurrentTime();
    const std::string& path() const { return m_path; }

private:
    void save() const;

    std::array<stFriend, 8> m_friends;  // Nothing fills them.
    std::string m_path;
    int m_totalUnread = 0;
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
    tinyxml2::XMLElement* m_root = nullptr;
    std::map<std::string, int, std::less<>> m_unread;
    engine::Node* m_view = nullptr;
};
