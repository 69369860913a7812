// One seat of the desk: empty with a button to sit down, or a player with head, name, chips and what they last did.
// The desk binds it to a seat; from then on it follows the events of that seat.
#pragma once

#include <functional>
#include <span>

#include "proto/Hand.h"
#include "table/seat/ActionBubble.h"
#include "table/seat/SeatHead.h"
#include "table/seat/SeatShowdown.h"
#include "table/seat/TurnRing.h"
#include "table/shared/ChatVoice.h"
#include "ui/base/Screen.h"

class PlayerStatusNode : public View {
public:
    PlayerStatusNode();

    /// Where the node stands on a desk of `positions`.
    /// `seatAt` tells which seat a display position shows as the table turns.
    void setDisplayPosition(int position, int positions, std::function<int(int position)> seatAt);
    int displayPosition() const { return m_position; }
    /// 0 empties the node.
    void setSeat(int seat, bool animate);
    int getSeat() const { return m_seat; }

    /// Switches between the empty and the seated look.
    void refrenshShowInfo();
    /// Redraws a seated player, and takes the cards and the winner's marks of a showdown away.
    void updatePlayerInfo();
    /// The amount on the chips label.
    Chips shownChips() const;
    /// As the platform knows it, else as the table does.
    std::string playerName() const;

    /// Starts or stops the turn ring.
    void setActive(bool active, int secondsLeft = TurnRing::kTurnSeconds);

    /// The player's hole cards, unless the hand ended without a showdown.
    void showHandPoker();
    void showHandPoker(const Proto::stShowCard& shown);
    void showCardHighLight(int seat) { m_showdown.highlightFor(seat); }
    void playerVictory(Chips amount, bool isWinner);

    void ShowChat(std::string_view text);
    void ShowFaceSprite(int id);
    /// Puts the bubble of a voice message beside the seat, in place of the previous one, on a side where it leaves
    /// `keepClear` (the seat's face-down cards) in sight when the screen has room for that.
    void showSoundChat(engine::Ref<engine::Node> bubble, std::span<const engine::Rect> keepClear = {});
    void hideSoundChat();

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void exited() override;

    /// Null while the seat is empty.
    PlayerData* player() const;
    bool isOwn() const;
    const stVornUserBaseData* user() const;

    void meetPlayer();
    /// Asks the web service for the player's head, unless it has come or its answer is still awaited.
    void requestHeadPicture();
    void playSitAnimation();
    /// Plays an emoticon over the head; smaller on the others' seats.
    void placeEmoticon(engine::Ref<engine::Node> face);
    void refreshPlates();
    void refreshStatus();
    void setGrey(bool isGrey);
    void refreshNameOpacity();
    void updateTaste();

    void onHandEvent(Event id, const EventData& data);
    void onProfileEvent(Event id, const EventData& data);
    void onTalkEvent(Event id, const EventData& data);
    void onTurnRanOut();
    void onSit();

    int m_seat = 0;
    int m_position = 0;
    std::function<int(int)> m_seatAt;
    Proto::CharID m_charId = 0;
    std::string m_headAskedFor;  ///< The account whose head was last asked for.
    double m_headAskedAt = 0;    ///< Steady seconds.
    /// What the server has told the own seat to show until the next hand; 0 for nothing.
    Chips m_nShownChips = 0;

    SeatHead m_head;
    ActionBubble m_bubble;
    TurnRing m_ring;
    SeatShowdown m_showdown{*this};
    ChatVoice m_voice;

    engine::Ref<engine::Node> m_occupant;
    engine::Ref<engine::Node> m_tinted;
    engine::Ref<engine::Node> m_nameImage;
    engine::Ref<engine::Node> m_chipImage;
    engine::Point m_nameImagePos;
    engine::Point m_chipImagePos;
    engine::Ref<engine::Label> m_roleNameLabel;
    engine::Ref<engine::Label> m_chipsLabel;
    engine::Ref<engine::Label> m_pTasteLabel;
    engine::Ref<engine::Node> m_touGuanNode;
    engine::Ref<engine::Node> m_matchIcon;
    engine::Ref<engine::Node> m_sitButton;
    engine::Ref<engine::Node> m_inviteButton;
    engine::Weak<engine::Node> m_pSoundTalkFrame;
};
