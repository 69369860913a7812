// GBK through iconv. As in Java, what cannot be converted becomes a replacement character.
#pragma once

#include <string>
#include <string_view>

namespace Charset {

std::string fromGbk(std::string_view gbk);
std::string toGbk(std::string_view utf8);

}  // namespace Charset
