// A request as the web server received it, and its answer.
#pragma once

#include <string>
#include <string_view>

namespace standin {

struct WebRequest {
    std::string method;
    std::string target;  ///< The path and the query, exactly as they came.
    std::string body;

    /// Without the query, and with every run of "/" made one.
    std::string path() const;
    /// The decoded value of a field of the query or of the form; empty when there is none.
    std::string field(std::string_view name) const;
};

struct WebAnswer {
    std::string body;
    int status = 200;
};

}  // namespace standin
