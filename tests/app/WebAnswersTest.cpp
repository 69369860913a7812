/*
 * Checks how the answer to a web request is dealt with according to the tag it was sent under. The
 * answer helper scripts a body and status on the test web server, sends a request through
 * CHttpHandle, lets the client run and returns the posted events as short strings. Effects that
 * are not events are read from the route calls, the shared state, the toasts or the log. Since the
 * state lasts through a test, later answers in it meet what earlier ones stored.
 */
#include "common/Routes.h"
#include "net/CHttpHandle.h"
#include "state/features/RankData.h"
#include "state/features/WebRecords.h"
#include "support/LogWatch.h"
#include "support/SessionStage.h"

namespace {

using namespace testing;

class WebAnswers : public SessionStage {
protected:
    /// The events that the answer leads to, each as its id and then its text or number.
    std::vector<std::string> answer(const std::string& tag, const std::string& body, int status = 200) {
        events.clear();
        web.answer("/script", body, status);
        // The "17" travels with the request; the mail test finds its text under that number in
        // getMapContent.
        CHttpHandle::shareHttpHandle()->sendGetData(web.url("/script"), "HTTP_REQUEST_" + tag, "17");
        driver.step();
        std::vector<std::string> posted;
        for (const auto& [id, number, text] : events.entries) {
            // A number of zero counts as absent and the text is shown instead, so an event with
            // neither reads as its id and a space, as in "229 ".
            posted.push_back(fmt::format("{} {}", int(id), number ? std::to_string(number) : text));
        }
        return posted;
    }
};

TEST_F(WebAnswers, FilesArePostedOrHandedToTheirScreen) {
    const std::pair<const char*, int> posted[] = {
        {"ACTIVITY", 108}, {"MATCH_SNG", 116},     {"MATCH_MTT", 117},   {"APP", 126},       {"ACHIEVEMENT", 143},
        {"EXCHANGE", 148}, {"MTTREWARDS", 153},    {"PROPCONFIG", 154},  {"NOBLEINFO", 175}, {"PWDROOMCONFIG", 184},
        {"LUCKPOOL", 187}, {"MASTER", 188},        {"TABLEMASTER", 189}, {"PASSWD", 190},    {"TABLETIGER", 193},
        {"WINRANK", 215},  {"WINRANK_PLAYER", 216}};
    for (const auto& [tag, id] : posted) {
        // The explicit length of 8 keeps the zero byte in the body. The posted text must end
        // there, as "text".
        EXPECT_THAT(answer(tag, std::string("text\0cut", 8)), ElementsAre(fmt::format("{} text", id)));
    }
    for (const char* tag :
         {"MAINTENANCE", "CLUB_ITEMS", "CLUB_MEMBERS", "CLUB_CARE", "CLUBNAME", "CLUBCONFIG", "REGISTER",
          "CHANGEPASSWORD", "CHANNELINFO", "CHANNELCONFIG", "GETORDERID", "TABLECONFIG"}) {
        answer(tag, "x");
    }
    // Only the first six tags reach a screen. The 0 is the club number, as the address of the
    // request names no club.
    EXPECT_THAT(takeRouteCalls(), ElementsAre("maintenance x", "clubs x", "members 0 x", "join requests 0 x",
                                              "club name x", "club levels x"));
    answer("VIPCONFIG", R"(<Root><vipLV lv="1"/></Root>)");
    EXPECT_THAT(state.vipLevels(), SizeIs(1));
    // This is what covers the tags above that leave no other trace: none of them may be reported
    // as unknown.
    EXPECT_FALSE(LogWatch::contains("unknow generate data tag"));
}

TEST_F(WebAnswers, TheFlagChoosesBetweenSuccessAndRefusal) {
    const std::string accepted = R"({"flag":0})";
    const std::tuple<const char*, int, int> cases[] = {
        {"GETCONFIRM", 217, 66}, {"CHANGEINFO", 218, 66}, {"BANDPHONE", 221, 231}, {"BANDPHONE_GETCONFORM", 228, 229}};
    for (const auto& [tag, success, refusal] : cases) {
        // Success passes on the whole body, a refusal only its errormsg, which is empty when the
        // answer has none.
        EXPECT_THAT(answer(tag, accepted), ElementsAre(fmt::format("{} {}", success, accepted)));
        EXPECT_THAT(answer(tag, R"({"flag":2,"errormsg":"no"})"), ElementsAre(fmt::format("{} no", refusal)));
    }
    EXPECT_THAT(answer("BANDPHONE_GETCONFORM", R"({"flag":3})"), ElementsAre("229 "));
    // Neither page has a flag, so the result is event 65 with the HTTP status, although that
    // status is 200.
    for (const char* page : {"<html>busy</html>", "{}"}) {
        EXPECT_THAT(answer("GETCONFIRM", page), ElementsAre("65 200")) << "a failed request, not a sent code";
    }
}

// Here even "{}" must stay silent, unlike for GETCONFIRM, where it counts as a failed request.
TEST_F(WebAnswers, JsonOfTheWrongKindHasNoEffect) {
    for (const char* tag :
         {"LOGIN_TAG", "CHANGEINFO", "BANDPHONE", "GETDESKHEAD", "LOGIN_CHECK_SESSION_TAG", "KZOID"}) {
        for (const char* body :
             {"", "<html>", "[0]", "7", "{}", R"({"flag":[],"data":{}})", R"({"flag":1,"errormsg":{}})"}) {
            EXPECT_THAT(answer(tag, body), IsEmpty()) << tag << " " << body;
        }
    }
}

TEST_F(WebAnswers, ALoginIsStoredAndNamesTheLoginServer) {
    std::optional<HttpLoginRecord> login;
    events.inspect = [&](Event, const EventData& data) {
        // Copied, because the event only lends a pointer to the record.
        if (const auto* record = data.as<HttpLoginRecord>()) login = *record;
    };
    answer("LOGIN_TAG", R"({"flag":0,"vtoken":"t","faceid":"205","had_bound":0,"exchange":1,"charid":"77",
                            "login_ip":"10.0.0.1","login_port":8001,"vornid":"v7","nickname":"tom"})");
    ASSERT_TRUE(login);
    EXPECT_EQ(std::tuple(login->address, login->port, login->vornid, login->nickname),
              std::tuple("10.0.0.1", 8001, "v7", "tom"));
    EXPECT_EQ(std::tuple(state.getKwToken(), state.getHeadId(), state.getKwAccount(), state.getVornID()),
              std::tuple("t", "205", "77", "v7"));
    EXPECT_TRUE(!state.getHadBound() && state.getValueShowMaster());

    // There is no login server in this answer, so nothing is posted, yet its head is still stored.
    // 205 was kept as it came, while 150 turns into 100.
    const std::string partial = R"({"flag":0,"faceid":"150"})";
    const std::string refused = R"({"flag":1,"errormsg":"no"})";
    EXPECT_THAT(answer("LOGIN_TAG", partial), IsEmpty());
    EXPECT_EQ(state.getHeadId(), "100");
    EXPECT_THAT(answer("LOGIN_TAG", refused), ElementsAre("66 no"));
    // With a phone operation pending, the same two answers are reported as its outcome, 221 or
    // 222, instead of as a login.
    state.setOpetype(PhoneOperation::BindPhone);
    EXPECT_THAT(answer("LOGIN_TAG", partial), ElementsAre("221 " + partial));
    EXPECT_THAT(answer("LOGIN_TAG", refused), ElementsAre("222 no"));
}

TEST_F(WebAnswers, SmallAnswersReachTheStores) {
    EXPECT_THAT(answer("LOGIN_CHECK_SESSION_TAG", R"({"flag":0,"uid":"m5"})"), ElementsAre("223 m5"));
    answer("KZOID", R"({"data":"k9"})");
    answer("MAIL", "dear player");
    EXPECT_EQ(std::tuple(state.getMkUid(), state.getkzoID(), state.getMapContent(17)),
              std::tuple("m5", "k9", "dear player"));

    const std::string ranks = R"({"flag":0,"opetype":"2","data":[{"nickname":"ann"}]})";
    // A good ranking is announced twice, first with a number and then with the body. A refused one
    // is announced once, with the body.
    EXPECT_THAT(answer("GETRANKINFO", ranks), ElementsAre("219 3", "219 " + ranks));
    EXPECT_EQ(RankData::sharedRankData()->ranking(RankType::Charm).rows.at(0).nickname, "ann");
    EXPECT_THAT(answer("GETRANKINFO", "{\"flag\":1}"), ElementsAre("219 {\"flag\":1}"));
}

TEST_F(WebAnswers, RecordsCarryHeadsAndWholeRecordings) {
    std::string seen;
    events.inspect = [&](Event, const EventData& data) {
        if (const auto* head = data.as<HeadData>()) seen = head->vornid + head->faceid + head->nickname;
        if (const auto* voice = data.as<HttpAnswer>()) seen = fmt::format("{} {}", voice->url, voice->bytes.size());
    };
    answer("GETDESKHEAD", R"({"flag":0,"vornid":"v","faceid":"999"})");
    // The head 999 becomes 100 and the missing nickname becomes "noting".
    EXPECT_EQ(seen, "v100noting");
    // Recordings are binary: the leading zero bytes must not cut them short as they do a text
    // answer.
    answer("SOUND_METER_GET", std::string("\0\0\0aac", 6));
    EXPECT_EQ(seen, web.url("/script") + " 6");
}

TEST_F(WebAnswers, AStoredRecordingIsAnnouncedToTheTable) {
    logIn();
    enterRoom();
    // With no finished length nothing is sent, so a single message is expected from two answers.
    // Its 3.9 seconds are cut to 3, and of the 60 characters 49 are sent, which leaves byte 68
    // zero before the 2 at 69.
    for (const auto seconds : {std::optional<float>(), std::optional(3.9f)}) {
        routes().table.finishedRecordingSeconds = [=] { return seconds; };
        answer("SOUND_METER", std::string(60, 'n'));
    }
    settle();
    EXPECT_THAT(roomServer.takeMessages(),
                ElementsAre(Wire(3, 89, 70).u32(15, 3).text(19, std::string(49, 'n')).u8(69, 2)));
}

TEST_F(WebAnswers, FailuresThatThePlayerHearsOf) {
    EXPECT_THAT(answer("LOGIN_TAG", "", 502), ElementsAre("65 502"));
    // The same kind of failure is reported for a login but passes silently for the app file.
    EXPECT_THAT(answer("APP", "", 500), IsEmpty());
    answer("MAIL", "", 500);
    EXPECT_TRUE(driver.hasText("获取邮件失败"));
    answer("SOUND_METER_GET", "", 404);
    EXPECT_TRUE(driver.hasText("语音获取失败，错误码404"));
}

}  // namespace
