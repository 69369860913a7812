/*
 * Fills in the text and the local time; tm_mon counts from 0, so 5 March, 9:07 reads 03-05 09:07.
 */
#include "social/messages/SystemMsgItem.h"

#include <ctime>

void SystemMsgItem::setProperty(const stSystemMsg& message) {
    m_text->setText(message.msg);
    const std::time_t seconds = message.time;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return;  // The date keeps its layout text.
    m_date->setText(
        fmt::format("{:02d}-{:02d} {:02d}:{:02d}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min));
}
