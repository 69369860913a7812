/*
 * Runs the HTTP handle and the picture downloader against a local web server and checks what
 * reaches their callers. Requests only go out, and answers only come back, while the timers run,
 * so each test queues its calls first, then runs the timers, then compares. The download tests
 * tell pictures apart by width: the server hands out images of known width, and a replaced UI
 * route records which sprite was shown which width. Both objects under test are reached through
 * shared accessors, while the server and the sprites belong to the single test.
 */
#include <gmock/gmock.h>

#include "common/Routes.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "net/CDownLoadFile.h"
#include "net/CHttpHandle.h"
#include "support/EventRecorder.h"
#include "support/LogWatch.h"
#include "support/TestWorld.h"
#include "support/WebServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using TestWorld::runTimers;

TEST(WebRequests, AnswersAndFailuresGoToTheirTagAndSecretsStayOutOfTheLog) {
    WebServer web;
    // The explicit length keeps the zero byte inside the answer. Without it the string would end
    // at "text"; with it, body() gives "text" while bytes.size() is 9, which is the "text 9 17"
    // expected below.
    web.answer("/mail", std::string("text\0rest", 9));
    auto* http = CHttpHandle::shareHttpHandle();
    std::vector<std::string> seen;
    http->onAnswer(HttpTag::kMail, [&](const HttpAnswer& answer) {
        seen.push_back(fmt::format("{} {} {}", answer.body(), answer.bytes.size(), answer.requestData));
    });
    http->onError(HttpTag::kLogin, [&](long status) { seen.push_back(std::to_string(status)); });

    http->sendGetData(web.url("/mail?token=secret"), HttpTag::kMail, "17");
    http->sendPostData(web.url("/login"), HttpTag::kLogin, "password=secret");
    http->sendGetData(web.url("/mail"), "HTTP_REQUEST_OTHER");
    runTimers();

    EXPECT_THAT(seen, ElementsAre("text 9 17", "404"));
    EXPECT_EQ(web.requests()[0], (WebServer::Request{"GET", "/mail?token=secret", ""}));
    EXPECT_EQ(web.requests()[1], (WebServer::Request{"POST", "/login", "password=secret"}));
    EXPECT_TRUE(LogWatch::contains("unknow generate data tag: HTTP_REQUEST_OTHER"));
    EXPECT_FALSE(LogWatch::contains("secret"));
}

// The width is the only mark that tells one test picture from another, so each answer needs its
// own.
std::string pictureOfWidth(int width) {
    return engine::Image(width, 1).encodePng();
}

class Downloads : public testing::Test {
protected:
    Downloads() {
        routes().ui.showDownloadedPicture = [this](engine::Node* sprite, const auto& path, const auto& mask) {
            shown.emplace_back(sprite,
                               std::to_string(int(engine::TextureCache::shared().find(path)->size().width)) + mask);
            return true;
        };
        web.answer("/a.png", pictureOfWidth(1));
        web.answer("/b.png", pictureOfWidth(2));
    }

    void push(const std::string& path, engine::Node* sprite, bool force = false) {
        downloads->PushDownLoadFile(web.url(path), sprite, "", force);
    }

    // Hands over the entries and leaves the list empty, so a second call in the same test sees
    // only what was shown since the first.
    auto takeShown() {
        runTimers(0.5);
        return std::exchange(shown, {});
    }

    WebServer web;
    CDownLoadFile* downloads = CDownLoadFile::sharedDownLoadHandle();
    engine::Ref<engine::Node> one = engine::make<engine::Node>();
    engine::Ref<engine::Node> two = engine::make<engine::Node>();
    std::vector<std::pair<engine::Node*, std::string>> shown;
};

TEST_F(Downloads, APictureIsFetchedOnceUnlessForced) {
    EventRecorder events;
    push("/a.png", one);
    downloads->PushDownLoadFile(web.url("/a.png"), two, " masked");
    EXPECT_THAT(takeShown(), ElementsAre(Pair(one.get(), "1"), Pair(two.get(), "1 masked")));
    EXPECT_EQ(events.count(Event::DownloadedPictureApplied), 2);

    // The server now has a picture of width 3, but the plain push still shows width 1 and adds no
    // request: the kept file is used. Only the forced push brings the 3.
    web.answer("/a.png", pictureOfWidth(3));
    push("/a.png", one);
    EXPECT_THAT(takeShown(), ElementsAre(Pair(one.get(), "1")));
    EXPECT_EQ(web.requests().size(), 1u);
    push("/a.png", one, true);
    EXPECT_THAT(takeShown(), ElementsAre(Pair(one.get(), "3")));
}

TEST_F(Downloads, ASpriteGetsOnlyWhatItStillWaitsFor) {
    auto doomed = engine::make<engine::Node>();
    push("/a.png", one);
    push("/a.png", two);
    push("/a.png", doomed);
    push("/never.png", one);
    // The last wish of a sprite wins. Sprite one asks for three pictures in a row and is shown
    // only the one of width 2.
    push("/b.png", one);
    downloads->RemoveDownLoadingFile(two);
    doomed = nullptr;
    EXPECT_THAT(takeShown(), ElementsAre(Pair(one.get(), "2")));
    // The picture is fetched and stored although no sprite waits for it any more. The two requests
    // are those for a.png and b.png; never.png was replaced before it was asked for.
    EXPECT_EQ(engine::Files::read(CDownLoadFile::getOutputFileName(web.url("/a.png"))), pictureOfWidth(1));
    EXPECT_EQ(web.requests().size(), 2u);
}

TEST_F(Downloads, AnErrorPageIsNotKeptAndALaterRequestTriesAgain) {
    push("/late.png", one);
    EXPECT_THAT(takeShown(), IsEmpty());
    // This answer arrives as a success but is no picture. It must not be kept, or the third push
    // would find it instead of fetching width 4.
    web.answer("/late.png", "<html>a page that claims success</html>");
    push("/late.png", one);
    EXPECT_THAT(takeShown(), IsEmpty());
    web.answer("/late.png", pictureOfWidth(4));
    push("/late.png", one);
    EXPECT_THAT(takeShown(), ElementsAre(Pair(one.get(), "4")));
}

TEST_F(Downloads, OnlyWebAddressesAreFetchedAndFilesStayInTheFolder) {
    push("/b.png", one);  // A refused address replaces this wish too.
    for (const char* url : {"", "..", "file:///etc/passwd", "ftp://127.0.0.1/a.png"})
        downloads->PushDownLoadFile(url, one);
    // The path climbs upwards and the query adds 300 characters, yet the picture must still be
    // stored and shown.
    push("/../a.png?" + std::string(300, 'x'), two);
    EXPECT_THAT(takeShown(), ElementsAre(Pair(two.get(), "1")));
    EXPECT_EQ(CDownLoadFile::getOutputFileName("x:/../b.png"), engine::Files::writableFolder() + "tmpdir/x+_.._b.png");
}

}  // namespace
