// The share of a standing from a rank panel: the rank card over the panel, and from it the friend list or the feed.
// A share that goes out counts as a share task and closes the card; a friend shared with is remembered for the list's
// countdown.
#pragma once

#include <functional>
#include <string_view>

#include "social/share/RankDialog.h"

struct stVornUserBaseData;

class RankShare {
public:
    /// The line that goes out with a share.
    using Text = std::function<std::string_view()>;

    explicit RankShare(Text text) : m_text(std::move(text)) {}

    /// Opens the card on `panel`, filled with the own row (null for none), the ranking's type and scope.
    void open(engine::Node& panel, const stMySelfRankDataInfo* record, RankType type, RankTypeTag tag);
    /// The open card, or null; the card may have closed itself.
    RankDialog* dialog() const { return m_dialog.get(); }
    void close();
    /// Nothing for a null friend, nor when the platform does not take the share.
    void toFriend(const stVornUserBaseData* user);

private:
    bool toFriends();
    bool toFeed();

    Text m_text;
    engine::Weak<engine::Node> m_panel;
    engine::Weak<RankDialog> m_dialog;
};
