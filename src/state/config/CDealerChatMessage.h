// The lines with which the dealer thanks a player for a tip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct stDealerChatInfo {
    std::string message;
    std::string sound;  ///< The voice file.
};

class CDealerChatMessage {
public:
    static CDealerChatMessage* shareDealerChatMessageManager();

    void LoadDealerChatMessageFile();
    /// The line of this second, addressed to `name`; empty when there are no lines.
    stDealerChatInfo getRandDealerChatMessage(std::string_view name) const;

private:
    CDealerChatMessage() { LoadDealerChatMessageFile(); }

    std::vector<stDealerChatInfo> m_lines;
};
