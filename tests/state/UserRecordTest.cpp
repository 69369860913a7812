// The private chat history on the device.
#include <filesystem>

#include "StateTest.h"
#include "engine/io/Files.h"
#include "engine/io/XmlElement.h"
#include "state/features/UserRecord.h"

namespace {

// Works on the real history file, whose contents outlast a UserRecord. Each test therefore starts
// by removing it and checks the file itself.
class ChatHistory : public testing::Test {
protected:
    // The temporary record only supplies the path. The file is removed after it was constructed,
    // so one made by its constructor goes as well.
    ChatHistory() { std::filesystem::remove(UserRecord().path()); }

    /// The entries of each friend, in file order.
    static std::vector<std::pair<std::string, std::size_t>> friends(const UserRecord& record) {
        std::vector<std::pair<std::string, std::size_t>> found;
        // A missing file is read as an empty text and simply gives no friends.
        const auto root = engine::XmlElement::parse(engine::Files::read(record.path()).value_or(""), "phonebook");
        for (const auto& element : root.children("friend")) {
            found.emplace_back(element.text("userid"), element.children("talker").size());
        }
        return found;
    }
};

TEST_F(ChatHistory, TheFileIsMadeOnTheFirstRunWithAnEmptyRoot) {
    const UserRecord record;
    const auto text = engine::Files::read(record.path());
    ASSERT_TRUE(text);
    EXPECT_THAT(*text, testing::HasSubstr(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
    EXPECT_TRUE(engine::XmlElement::parse(*text, "phonebook"));
    EXPECT_TRUE(friends(record).empty());
}

TEST_F(ChatHistory, AFriendKeepsAHundredLinesBeforeEachNewOneAndMovesToTheEnd) {
    UserRecord record;
    for (int i = 0; i < 150; ++i) record.writeDialog("friend-a", 7, "line " + std::to_string(i));
    record.writeDialog("friend-b", 0, "hello");
    EXPECT_EQ(friends(record), (std::vector<std::pair<std::string, std::size_t>>{{"friend-a", 101}, {"friend-b", 1}}));
    const auto root = engine::XmlElement::parse(engine::Files::read(record.path()).value_or(""));
    EXPECT_EQ(root.child("friend").child("talker").content(), "line 49");

    // The friend written to comes last, and no element is added besides.
    record.writeDialog("friend-a", 7, "again");
    EXPECT_EQ(friends(record), (std::vector<std::pair<std::string, std::size_t>>{{"friend-b", 1}, {"friend-a", 101}}));

    record.deleteNodeByID("friend-a");
    // Deleting takes the lines but keeps the friend's element and its place.
    EXPECT_EQ(friends(record), (std::vector<std::pair<std::string, std::size_t>>{{"friend-b", 1}, {"friend-a", 0}}));
    // Another run reads what this one wrote.
    UserRecord next;
    next.writeDialog("friend-b", 0, "still here");
    EXPECT_EQ(friends(next), (std::vector<std::pair<std::string, std::size_t>>{{"friend-a", 0}, {"friend-b", 2}}));
}

TEST_F(ChatHistory, CountersStartAtZeroAndAFileThatIsNotXmlKeepsNothing) {
    UserRecord record;
    EXPECT_EQ(record.getMsgsByID("x"), 0);
    // Both calls raise the counter by one, hence the 2.
    record.addMsgNumByID("x");
    record.checkNumByID("x");
    EXPECT_EQ(record.getMsgsByID("x"), 2);
    record.setMsgNumZero("x");
    EXPECT_EQ(record.getMsgsByID("x"), 0);
    // An index past the end gives an empty entry.
    EXPECT_EQ(record.getPcFriendDataByIndex(9).id, "");

    engine::Files::write(record.path(), "not <xml");
    UserRecord broken;
    broken.writeDialog("friend-a", 0, "lost");
    // A file that cannot be parsed is left exactly as it is, and the new line is dropped.
    EXPECT_EQ(engine::Files::read(record.path()), "not <xml");
}

}  // namespace
