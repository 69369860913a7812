/*
 * Keeps the chat history as an XML tree in memory and rewrites the whole file after each change.
 * Under the root stands one "friend" element per user id, holding a "talker" element per line with
 * its sender, time and text. The constructor loads or creates the file; if that fails, m_root
 * stays null and the methods that touch the tree leave it alone. Unread counters live apart from
 * it, in memory only.
 */
#include "state/features/UserRecord.h"

#include <tinyxml2.h>

#include <filesystem>

#include "common/device/System.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "proto/Social.h"
#include "state/DataManager.h"

namespace {

bool isFriend(const tinyxml2::XMLElement& element, std::string_view id) {
    // Attribute() gives null when the attribute is absent, so an element without a user id matches
    // nobody.
    const char* userid = element.Attribute("userid");
    return userid && id == userid;
}

}  // namespace

UserRecord* UserRecord::shareUserRecord() {
    static auto* instance = new UserRecord;
    return instance;
}

UserRecord::UserRecord()
    : m_path(CDownLoadFile::getDownLoadDir() + "/" + std::string(kFileName)),
      m_document(std::make_unique<tinyxml2::XMLDocument>()) {
    auto text = engine::Files::read(m_path);
    if (!text) {
        engine::log::debug("can not read xml file: {}", m_path);
        // Writes an empty history and reads it back, so a first start goes through the same
        // parsing as later ones. If the file cannot be written, the second read fails too and the
        // check below catches it.
        createXML(m_path);
        text = engine::Files::read(m_path);
    }
    if (!text || m_document->Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
        engine::log::warning("the chat history {} is not XML; nothing is kept", m_path);
        // With m_root null, save() is never reached, so a file that could not be parsed is not
        // overwritten.
        return;
    }
    m_root = m_document->FirstChildElement();
}

UserRecord::~UserRecord() = default;

stFriend UserRecord::getPcFriendDataByIndex(int index) const {
    return index >= 0 && index < std::ssize(m_friends) ? m_friends[index] : m_friends.front();
}

void UserRecord::createXML(const std::string& path) {
    std::error_code ignored;
    // The error can be ignored here: without the directory, SaveFile below fails and logs it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration(R"(xml version="1.0" encoding="UTF-8")"));
    document.InsertEndChild(document.NewElement("phonebook"));
    if (document.SaveFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        engine::log::warning("the chat history cannot be written to {}", path);
    }
}

std::int64_t UserRecord::getCurrentTime() {
    return System::getCurrTime();
}

void UserRecord::writeDialog(std::string_view friendId, int talker, std::string_view text) {
    if (!m_root) return;
    // Trimming also saves, so one message writes the file twice.
    deleteOverflow(friendId, kKeptLines);
    tinyxml2::XMLElement* found = nullptr;
    for (auto* element = m_root->LastChildElement("friend"); element;
         element = element->PreviousSiblingElement("friend")) {
        // The loop runs backwards without stopping, so of several elements with the same id the
        // first in the file is used.
        if (isFriend(*element, friendId)) found = element;
    }
    if (!found) found = m_document->NewElement("friend");
    // The copy supplies the terminating null that a string_view need not have.
    found->SetAttribute("userid", std::string(friendId).c_str());
    auto* line = found->InsertNewChildElement("talker");
    line->SetAttribute("id", talker);
    line->SetAttribute("time", std::to_string(getCurrentTime()).c_str());
    line->SetText(std::string(text).c_str());
    // The friends thus end up ordered by their latest line, the most recent last.
    m_root->InsertEndChild(found);  // Moves a friend who was there already.
    save();
    engine::log::debug("create new node for firend");
}

void UserRecord::sendMsgToServer(std::string_view friendId, int, std::string_view text) {
    // Stored before it is sent, so the line stays in the history whatever becomes of the sending.
    writeDialog(friendId, 0, text);
    const auto& role = clientState().role();
    Proto::stPrivateChat head;
    head.charID = role.charID;
    head.account = role.account.view();
    head.nickName = role.roleName.view();
    head.receiver = friendId;
    SendLoginServerData(Proto::packText(head, text));
}

void UserRecord::deleteOverflow(std::string_view friendId, int keep) {
    if (!m_root) return;
    for (auto* element = m_root->LastChildElement("friend"); element;
         element = element->PreviousSiblingElement("friend")) {
        if (!isFriend(*element, friendId)) continue;
        int lines = 0;
        for (auto* line = element->FirstChildElement(); line; line = line->NextSiblingElement()) ++lines;
        // Deletes from the front, where the oldest lines are: with 103 lines and a limit of 100,
        // three go. A limit of 0 empties the friend's element but leaves it in place.
        for (; lines > keep; --lines) element->DeleteChild(element->FirstChildElement());
    }
    save();
}

void UserRecord::readDialog(const std::string& friendId) {
    // Adds a counter only where none exists; reading a dialog does not reset the unread count,
    // which setMsgNumZero does.
    m_unread.try_emplace(friendId, 0);
    if (!m_root) return;
    for (auto* element = m_root->FirstChildElement("friend"); element;
         element = element->NextSiblingElement("friend")) {
        if (!isFriend(*element, friendId)) continue;
        for (auto* line = element->FirstChildElement("talker"); line; line = line->NextSiblingElement("talker")) {
            engine::log::debug("talker {} at {}: {}", line->IntAttribute("id"), line->Attribute("time") ?: "0",
                               line->GetText() ?: "");
        }
    }
}

void UserRecord::getMsgToDailog(const std::string& friendId) {
    // An empty id would otherwise get an unread counter of its own.
    if (!friendId.empty()) readDialog(friendId);
}

void UserRecord::save() const {
    // After a failure the tree still holds the change, so the next save that succeeds writes it
    // too.
    if (m_document->SaveFile(m_path.c_str()) != tinyxml2::XML_SUCCESS) {
        engine::log::warning("the chat history cannot be written to {}", m_path);
    }
}
