// The records that events carry from the answers of web services. A voice download carries its HttpAnswer.
#pragma once

#include <cstdint>
#include <string>

/// Where and as whom to log in to the login server.
struct HttpLoginRecord {
    std::string address;
    std::string vornid;
    int port = 0;
    std::string nickname;
};

struct HeadData {
    std::string vornid;
    std::string faceid;
    std::string nickname = "noting";
};

struct MailBody {
    std::string text;
    std::int32_t mailId = 0;
};
