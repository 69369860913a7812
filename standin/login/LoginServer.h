// The login server: the player's session, his money and his bag, the lobby's lists, and what is said to everybody.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "proto/Login.h"
#include "proto/Props.h"
#include "proto/Rewards.h"
#include "proto/Role.h"
#include "proto/RoomEntry.h"
#include "proto/Social.h"
#include "standin/login/Mail.h"
#include "standin/login/News.h"
#include "standin/login/PropDesk.h"
#include "standin/login/SignIn.h"
#include "standin/login/SlotMachine.h"
#include "standin/login/TournamentDesk.h"
#include "standin/wire/TcpServer.h"
#include "standin/world/World.h"

namespace standin {

class RoomServer;

class LoginServer : public TcpServer {
public:
    LoginServer(World& world, RoomServer& roomServer);

    void step();

    /// Turns every login away with this text, until it is called with nothing.
    void refuseLogin(std::optional<std::string> reason) { m_refusal = std::move(reason); }
    void kick(std::uint8_t reason = Proto::stLoginKicked::Kicked);

    void toast(std::string_view text);
    /// A line for the broadcast bar.
    void broadcast(std::string_view text);
    /// What the client gets when it asks for the notices.
    std::vector<Notice>& notices() { return m_notices; }
    /// Sends them unasked, which opens the announcement board.
    void tellNotices();
    /// Whether a login brings the notices unasked. Off for tests that want a bare main menu.
    bool pushesNoticesAtLogin = true;
    /// A text that the client keeps among its system messages.
    void systemMessage(std::string_view text);

    /// What a login brings; a read mail comes back in state 1, a claim in state 2, and a deleted one goes.
    std::vector<Proto::tMail>& mails() { return m_mails; }
    void tellMails();

    /// The gifts of other players: two friends', one of them already returned, and a stranger's.
    std::vector<Proto::givenInfoEx> gifts;
    void tellGifts();

    /// These tell the client what the world holds now.
    void tellChips();
    void tellBag();
    void tellLockedRooms();
    /// His own-club record and the lists of a club, as the server tells them when it changes his standing there or
    /// who asks to join: the club that makes him its head, the club that parts with him, his club's new applicant.
    void tellClub(std::uint32_t clubID);
    /// Which rooms the live dealer hosts, and her gifts.
    void tellDealers();
    /// The daily tasks, sent at every login and after every report or claim.
    std::vector<Proto::questItem>& tasks() { return m_tasks; }
    void tellTasks();
    /// The week of the sign-in, pushed at a login while today is not signed.
    SignInWeek& signIn() { return m_signIn; }
    /// Off for tests that want a bare main menu.
    bool pushesSignInAtLogin = true;
    /// The status of each achievement: 0 reached, 1 claimed, 2 open.
    std::map<std::uint8_t, std::uint8_t>& achievements() { return m_achievements; }
    void tellSignIn();
    /// The login activity's count of days and the hands-played counts, with the claimed flags of their items by id.
    Proto::stGetLogonsInfoS& loginDays() { return m_loginDays; }
    Proto::stGetPlayRoundSInfoS& handsPlayed() { return m_handsPlayed; }
    void tellLoginDays();
    void tellHandsPlayed();
    /// The player's role record with the gifts and friend requests left today, as after a gift.
    void tellFreshRole();

    /// Gives the player what he has paid for. False for a product that is not on sale.
    bool deliver(std::string_view productID);
    void grantRelief();
    bool hasRoomCard() const;
    void takeProp(std::uint16_t propID);
    /// A card from the bag, given to another player.
    void giveCard(std::uint16_t propID);
    void useProp(const Proto::stUsePropC& request);
    /// Orders the client into a room.
    void sendToRoom(const Room& room);
    /// A player's profile, and a regular's VIP standing after it; on both servers.
    std::vector<Message> profileOf(const Proto::stFindOtherC& request) const;
    SlotMachine& slots() { return m_slots; }
    PropDesk& props() { return m_props; }
    TournamentDesk& tournaments() { return m_tournaments; }

private:
    void addPlayerHandlers();
    void redeem(std::string_view code);
    void requestFriend(const Proto::stAddFriendC& request);
    void follow(std::string_view account);
    void logIn(std::string_view account, std::string_view token, std::uint32_t ticks, std::string_view signature);
    void tellRole();
    void tellCharmItems();
    void exchange(std::uint32_t exchangeID);
    void quickStart();
    void useRoomCard();
    /// A self-built table of the stakes asked for, which the client enters with the session's key.
    void createOwnRoom(const Proto::stCreateRoomC& request);
    void operateMail(std::uint8_t operation, std::int32_t mailID);
    void claim(const Proto::tMail& mail);
    void advanceTask(int taskID);
    void claimTask(int taskID);
    void tellAchievements();
    void claimAchievement(std::uint8_t id);
    void claimLoginDays(int days);
    void tellCardPartyWinners(int id);
    /// Takes a card-party prize that the room has made claimable; chips are credited at once.
    void claimCardParty(int id);
    void claimHandsPlayed(int roomType, int hands);

    World& m_world;
    RoomServer& m_roomServer;
    std::optional<std::string> m_refusal;
    int m_friendRequestsLeft;
    int m_giftsLeft;  ///< Today; a gift given is counted in the next role data.
    bool m_redeemed = false;
    std::vector<Notice> m_notices;
    std::vector<Proto::tMail> m_mails;
    std::vector<Proto::questItem> m_tasks;
    SignInWeek m_signIn;
    Proto::stGetLogonsInfoS m_loginDays;
    Proto::stGetPlayRoundSInfoS m_handsPlayed;
    std::map<std::uint8_t, std::uint8_t> m_achievements{{1, 0}, {2, 2}, {3, 1}, {4, 2}, {5, 2}};
    double m_nextBroadcastAt = 0;
    std::size_t m_broadcastCount = 0;
    SlotMachine m_slots;
    PropDesk m_props;
    TournamentDesk m_tournaments;
};

}  // namespace standin
