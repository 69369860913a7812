/*
 * Runs queued broadcasts through a cycle of timed actions: start() lowers the bar,
 * moveDownFinish() scrolls the strip, scrollFinish() pops the queue and raises the bar, and
 * start() comes again until nothing is queued and the bar hides. push() sets the cycle going only
 * while the queue holds a single broadcast. Apart from that, arriving user data makes the bar add
 * the broadcast on show to the table's chat.
 */
#include "social/notices/DropMsg.h"

#include "common/Routes.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/vorn/CVornGenerate.h"
#include "social/notices/BroadcastText.h"
#include "state/DataManager.h"
#include "state/config/RichTextFormat.h"

using namespace engine;

namespace {

constexpr std::size_t kMaxSenderLength = 32;
constexpr float kDropSeconds = 1;
constexpr float kScrollSecondsPerUnit = 0.05f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kPauseSeconds = 0.2f;
/// How much of the lowered bar stays above the top edge, hiding its upper corners.
constexpr float kOverhang = 13;

DropText readRun(const XmlElement& element) {
    return {element.text("msg", element.content()), parseTextColor(element.text("color")).value_or(kWhite),
            static_cast<std::uint8_t>(element.number<int>("size", DropText::kDefaultSize))};
}

}  // namespace

DropConfig DropMsg::parseConfig(std::string_view text) {
    DropConfig broadcast;
    const XmlElement root = XmlElement::parse(text);
    // Text that is no XML becomes one run; XML with a root other than Root gives a broadcast
    // without runs.
    if (!root && !text.empty()) broadcast.runs.push_back({.text = std::string(text)});
    if (!root || root.name() != "Root") return broadcast;

    broadcast.time = root.number("time", broadcast.time);
    broadcast.vornID = root.text("vornID").substr(0, kMaxSenderLength);
    for (const XmlElement& element : root.children("p")) {
        if (element.content().empty()) {
            log::debug("a run of a broadcast has no text");
        } else if (DropText run = readRun(element); !run.text.empty()) {
            broadcast.runs.push_back(std::move(run));
        }
    }
    return broadcast;
}

DropMsg::DropMsg() {
    loadLayout("broadcast_bar");
    setVisible(false);
}

void DropMsg::bind(LayoutBindings& layout) {
    layout.member("broadcastBar", m_background);
    layout.member("broadcastStrip", m_strip);
}

void DropMsg::push(std::string_view text) {
    if (parse(text) && m_queue.size() == 1) start();
}

bool DropMsg::parse(std::string_view text) {
    DropConfig broadcast = parseConfig(text);
    clientState().pushNoitceList(broadcast);
    // Only the last in the queue is compared: after A and B, another A is queued, another B is
    // not. The recent notices are handed even a repetition.
    if (!m_queue.empty() && m_queue.back() == broadcast) return false;
    if (!broadcast.runs.empty()) m_queue.push_back(std::move(broadcast));
    return true;
}

void DropMsg::start() {
    setVisible(!m_queue.empty());
    if (m_queue.empty()) return;
    // A copy, because the queue's front is popped before the bar has risen, while the chat record
    // may still need it.
    m_shown = m_queue.front();
    m_recorded = false;
    fillStrip();

    // A push during the rise finds the queue empty and gets here early; without this the old
    // sequence would call start() a second time.
    m_background->stopAllActions();
    m_background->run(act::sequence(act::moveTo(kDropSeconds, {m_background->position().x, height() + kOverhang}),
                                    act::call([this] { moveDownFinish(); })));
}

void DropMsg::fillStrip() {
    m_strip->stopAllActions();
    m_strip->removeAllChildren();
    float length = 0;
    for (const DropText& run : m_shown.runs) {
        const Ref<Node> text = makeBroadcastText(run);
        text->setPosition({length, m_strip->height() / 2});
        m_strip->addChild(text);
        // Runs stand side by side: widths 80 and 40 give x 0 and 80 and a strip of 120.
        length += text->width();
    }
    m_strip->setSize({length, m_strip->height()});
    m_strip->setX(m_background->width());
}

void DropMsg::moveDownFinish() {
    CUmengGenerate::sharedUmengGenerate()->onEventCheckChatMsg();
    const float length = m_strip->width();
    // The time follows from the text's length alone: a strip 200 wide takes 10 seconds.
    m_strip->run(act::sequence(act::moveTo(length * kScrollSecondsPerUnit, {-length, m_strip->position().y}),
                               act::call([this] { scrollFinish(); })));
}

void DropMsg::scrollFinish() {
    if (!m_queue.empty()) m_queue.pop_front();
    m_background->run(act::sequence(act::moveBy(kRiseSeconds, {0, m_background->height()}), act::delay(kPauseSeconds),
                                    act::call([this] { start(); })));
}

void DropMsg::onEventDone(Event id, const EventData&) {
    if (id == Event::UserDataArrived) recordInTableChat();
}

void DropMsg::recordInTableChat() {
    if (m_shown.vornID.empty()) return;
    const stVornUserData* sender = CVornGenerate::sharedVornGenerate()->onRequestUserData(m_shown.vornID);
    // Without sender data or a table the record stays open, and the next UserDataArrived tries
    // again; m_recorded, reset by start(), prevents a second entry.
    if (!sender || m_recorded || !routes().table.layer()) return;
    m_recorded = true;
    std::string text;
    for (const DropText& run : m_shown.runs) text += run.text;
    routes().table.addChatRecord(sender->id, text);
}
