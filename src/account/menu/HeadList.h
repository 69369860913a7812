// The main menu's strip of heads: friends and a few players nearby or, with phone accounts, the big winners.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/base/QxLayoutReader.h"
#include "ui/lists/CallBackScrollView.h"

struct stVornUserData;

class HeadList {
public:
    void bind(LayoutBindings& layout);

    void freshFreindHeadList();
    /// Takes the web script's answer: "0", a separator, and a JSON array.
    void splitWinRankData(std::string_view answer);
    /// The head picture number of a big winner of the list; 0 for one who is not there.
    int winnerHead(std::uint32_t charId) const;

private:
    struct WinRank {
        std::string charId;
        int headId = 0;
    };

    void freshWinRankHeadList(bool request);
    void suggestFriendList();
    void clear();
    void addUser(const stVornUserData& user, bool nearby);
    void addCell(engine::Ref<engine::Node> cell, std::function<void()> onPressed);

    engine::Ref<CallBackScrollView> m_strip;
    engine::Ref<engine::Node> m_emptyText;
    std::vector<WinRank> m_winners;
};
