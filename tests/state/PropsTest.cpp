/*
 * Feeds PropManager with catalogue texts, server messages and direct calls, then checks its bag,
 * its catalogue and the requests that reach the login server. Most input goes through postEvent(),
 * and the results are read right after it. A bag item and its catalogue entry arrive separately,
 * and opening a room with a card needs both.
 */
#include "StateTest.h"
#include "common/Routes.h"
#include "common/config/Settings.h"
#include "state/props/PropManager.h"
#include "support/WebServer.h"

namespace {

class Props : public ConnectedState {
protected:
    static void catalogueArrives(const std::string& entries) {
        postEvent(Event::PropConfigDownloaded, "<Root><Props>" + entries + "</Props></Root>");
    }

    PropManager& props = *PropManager::getIntance();
};

TEST_F(Props, CatalogueEntriesStayWhereTheyAre) {
    postEvent(Event::PropConfigDownloaded, "<Root/>");
    EXPECT_FALSE(props.hasRequestConfig());

    catalogueArrives(R"(<Prop id="90" src="horn.png" name="喇叭" explain="e" text="t" plist="true" type="4"/>)");
    const PropItemInfo* horn = props.getConfig(90);
    // A known id is neither moved nor overwritten: after 100 repeats the pointer is the same and
    // the name is still the first one. Code may therefore hold on to the pointer.
    for (int i = 0; i < 100; ++i) catalogueArrives(R"(<Prop id="90" name="again"/>)");
    ASSERT_EQ(props.getConfig(90), horn);
    EXPECT_THAT(*horn, FieldsAre(90, "horn.png", "喇叭", "e", "t", true, PropKind::Horn));
    // 65626 cut to 16 bits would be 90 and find the horn.
    EXPECT_EQ(props.getConfig(65536 + 90), nullptr);
}

TEST_F(Props, TheBagFollowsTheServersUpdates) {
    props.set({2001, 1, 777});
    // Two 8-byte entries start at 7 and 15. The first sets item 2001 to 3 and leaves its expiry at
    // 777, the second brings five of item 90.
    const Wire update = Wire(2, 99, 23).u8(6, 2).u16(7, 2001).u16(9, 3).u32(11, 1).u16(15, 90).u16(17, 5);
    const auto items = listIn<Proto::stBagUpdate>(update);
    postEvent(Event::PropUpdated, &items);
    EXPECT_EQ(+props.get(2001).count, 3);
    EXPECT_EQ(+props.get(2001).expiry, 777u);

    // The same event also carries this other message type, which must not be read as a list of
    // items.
    const Proto::stOwnBalls balls;
    postEvent(Event::PropUpdated, &balls);
    props.add({90, 2});
    const auto removed = [](int id, int count) {
        postEvent(Event::PropRemoved, Proto::read<Proto::stPropRemoved>(Wire(2, 98, 9).u16(6, id).u8(8, count)));
    };
    removed(90, 1);
    removed(2001, 3);
    removed(5, 1);
    // Item 90 went 5 + 2 - 1 = 6. Item 2001 fell to 0 and left the bag, so even an amount of 0 is
    // not enough, and removing the unknown item 5 changed nothing.
    EXPECT_THAT(props.bag(), SizeIs(1));
    EXPECT_TRUE(props.isEnough(90, 6));
    EXPECT_FALSE(props.isEnough(90, 7) || props.isEnough(2001, 0));
}

TEST_F(Props, ARoomCardOpensAPasswordRoom) {
    WebServer web;
    // Must come before the first request, so that the room settings are fetched from the local
    // server.
    Settings::shared()->useWebServer(web.url());
    std::vector<std::string> toasts;
    routes().ui.toast = [&](std::string_view text) { toasts.emplace_back(text); };
    data.role().charID = 7;

    props.set({70, 1});
    props.onRequestPWRoom();
    EXPECT_THAT(sent(), IsEmpty()) << "the catalogue does not know the card yet";
    catalogueArrives(R"(<Prop id="70"/>)");
    props.onRequestPWRoom();
    EXPECT_THAT(sent(), ElementsAre(Wire(3, 106, 19).u32(15, 7)));
    EXPECT_THAT(web.requests(), ElementsAre(FieldsAre("GET", "/res/buildpwdroom.xml", "")));
    EXPECT_THAT(toasts, ElementsAre("包裹中没有建房卡"));
    EXPECT_EQ(props.getitemInfo(), props.getConfig(70));
}

TEST_F(Props, PasswordRoomChoicesAreReplacedAndTheirNamesCutBetweenCharacters) {
    props.parseConfig(R"(<Root><roomtype><item room_Type="1" type_name="a" prechip="5"/></roomtype></Root>)");
    props.parseConfig("");
    EXPECT_THAT(props.passwordRoomConfig().roomTypes, ElementsAre(FieldsAre(1, "a", 5)));

    // The name has eleven characters of 3 bytes each and keeps ten, 30 bytes, with no broken piece
    // of the eleventh. The room types are gone because a readable document replaces all choices,
    // while the empty text above kept them.
    props.parseConfig(R"(<Root><roomcc><item type="2" ccname="一二三四五六七八九十百"/></roomcc>
        <smallblind><item small_blind="50"/><item/></smallblind><bring><item minMulti="40" maxMulti="200"/></bring></Root>)");
    EXPECT_THAT(props.passwordRoomConfig(), FieldsAre(ElementsAre(FieldsAre(2, "一二三四五六七八九十")),
                                                      ElementsAre(50, 0), ElementsAre(FieldsAre(40, 200)), IsEmpty()));
}

TEST_F(Props, OnlyOtherHoldersOfDragonBallsAreLookedUp) {
    data.role().charID = 7;
    // Only holder 8 leads to a lookup, made by account name; 0 and the own id 7 do not, but both
    // balls of 7 are counted.
    for (Proto::CharID holder : {0, 7, 7, 8}) props.addDragonballInfo({.charID = holder, .account = {"u"}});
    EXPECT_THAT(sent(), ElementsAre(Wire(2, 15, 59).text(10, "u")));
    EXPECT_EQ(props.getDragonballNumByCharID(7), 2);
}

}  // namespace
