/*
 * Reads the sign-in calendar from a JSON text and shows it as day slots, a progress bar and
 * milestone marks. parseData checks the whole text, stores it and calls refreshUI, which rebuilds
 * the display from the stored lists and can run any number of times. Pictures are requested there
 * and arrive later: onEventDone hands each applied picture to fitPicture, which scales those that
 * belong to this dialog. onSign sends the request and closes the dialog without waiting for an
 * answer.
 */
#include "activity/signin/SignEvery.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "common/config/ServerUrls.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/JsonValue.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "proto/Rewards.h"

using namespace engine;

namespace {

enum DayState { kOpen = 0, kSigned = 1, kClosed = 2 };

// The highest weekday accepted; 0 is accepted too.
constexpr int kLastWeekday = 7;
/// The turning marks: a quarter turn every two seconds.
constexpr float kTurnSeconds = 2;
constexpr float kTurnDegrees = 90;
constexpr int kWeekRowZ = 1000;

Action turning() {
    return act::forever(act::rotateBy(kTurnSeconds, kTurnDegrees));
}

// Accepts 3 and 3.0 but not 3.5, which no longer equals its integer form.
bool isInteger(const JsonValue& value) {
    return value.isNumber() && value.real() == static_cast<double>(value.integer());
}

/// An entry of "week" or "day", whose number goes by `numberKey`.
std::optional<SignEvery::seData2> readEntry(const JsonValue& entry, std::string_view numberKey) {
    const JsonValue number = entry[numberKey];
    const JsonValue awards = entry["awardinfo"];
    if (!entry.isObject() || !isInteger(number) || !entry["title"].isString() || !entry["res"].isString() ||
        !awards.isArray())
        return std::nullopt;
    SignEvery::seData2 read{static_cast<int>(number.integer()), entry["title"].text(), entry["res"].text(), {}};
    for (const JsonValue& award : awards.items()) {
        // One bad award drops the entry, and readEntries then drops the whole list, so nothing
        // half-read reaches the dialog. An empty list is accepted.
        if (!isInteger(award["id"]) || !isInteger(award["num"]) || !isInteger(award["type"])) return std::nullopt;
        read.awards.push_back({static_cast<int>(award["id"].integer()), static_cast<int>(award["num"].integer()),
                               static_cast<int>(award["type"].integer())});
    }
    return read;
}

std::optional<std::vector<SignEvery::seData2>> readEntries(const JsonValue& list, std::string_view numberKey) {
    if (!list.isArray()) return std::nullopt;
    std::vector<SignEvery::seData2> entries;
    for (const JsonValue& entry : list.items()) {
        auto read = readEntry(entry, numberKey);
        if (!read) return std::nullopt;
        entries.push_back(std::move(*read));
    }
    return entries;
}

}  // namespace

SignEvery* SignEvery::show(Node* parent) {
    // Only one dialog is open at a time: while it is, a further call returns it and ignores
    // `parent`.
    if (SignEvery* open = s_instance) return open;
    const auto dialog = make<SignEvery>();
    s_instance = dialog.get();
    dialog->open(parent);
    return dialog;
}

SignEvery::SignEvery() {
    loadLayout("signevery");
}

void SignEvery::bind(LayoutBindings& layout) {
    bindFrame(layout, "background", "");
    for (std::size_t i = 0; i < kWeekRows; ++i) {
        // The layout's names count from 1 and the arrays from 0, so "_weekcnt1" goes to
        // m_weekRows[0].
        layout.member(fmt::format("_weekcnt{}", i + 1), m_weekRows[i].count);
        layout.member(fmt::format("_labelweekcnt{}", i + 1), m_weekRows[i].title);
        layout.member(fmt::format("_weeknode{}", i + 1), m_weekRows[i].node);
        layout.member(fmt::format("_effectup{}", i + 1), m_weekRows[i].effect);
    }
    for (std::size_t i = 0; i < kDays; ++i) {
        layout.member(fmt::format("_weektitle00{}", i + 1), m_days[i].title);
        layout.member(fmt::format("_weekpng00{}", i + 1), m_days[i].frame);
        layout.member(fmt::format("_layColor{}", i + 1), m_days[i].shade);
        layout.member(fmt::format("_effect{}", i + 1), m_days[i].effect);
        layout.member(fmt::format("_signok{}", i + 1), m_days[i].tick);
    }
    layout.member("_progressBar", m_barSprite);
    layout.handler("onSign", [this] { onSign(); });
    layout.handler("HideLayer", [this] { HideLayer(); });
}

// Everything is read into locals and checked before a member changes, so a rejected text returns
// false and leaves the dialog as it was. refreshUI indexes m_days by day entry and by today, and
// relies on the sizes and ranges checked here.
bool SignEvery::parseData(std::string_view text) {
    const auto json = JsonValue::parseObject(text);
    if (!json) {
        log::warning("the sign-in text is no JSON object");
        return false;
    }
    auto weeks = readEntries((*json)["week"], "weeknum");
    auto days = readEntries((*json)["day"], "daynum");
    const JsonValue signDay = (*json)["signDay"];
    const JsonValue weekday = (*json)["weekday"];
    const auto states = signDay.items();
    // A weekday beyond the week would name no slot.
    if (!weeks || !days || days->size() != kDays || !signDay.isArray() || states.size() != kDays ||
        !std::ranges::all_of(states, isInteger) || !isInteger(weekday) || weekday.integer() < 0 ||
        weekday.integer() > kLastWeekday) {
        log::warning("the sign-in text breaks its format: {}", text);
        return false;
    }
    // A later text replaces the lists of the one before.
    m_weeks = std::move(*weeks);
    m_dayEntries = std::move(*days);
    // Days may come in any order and are sorted by number; equal numbers keep the order of the
    // text. The states are not sorted along with them: state i belongs to the i-th day after
    // sorting.
    std::ranges::stable_sort(m_dayEntries, {}, &seData2::number);
    for (std::size_t i = 0; i < kDays; ++i) m_dayStates[i] = static_cast<int>(states[i].integer());
    // Turns a weekday counted from 1 into a slot counted from 0. With seven days, 1 gives slot 0,
    // and both 0 and 7 give slot 6; adding kDays first keeps 0 from going below zero.
    m_today = static_cast<std::size_t>((weekday.integer() + kDays - 1) % kDays);
    refreshUI();
    return true;
}

void SignEvery::refreshUI() {
    // All milestones are hidden and stopped first, since a later text may hold fewer of them.
    // Without the stop, each refresh would add another turning action to those still running.
    for (WeekRow& row : m_weekRows) {
        row.node->setVisible(false);
        row.effect->stopAllActions();
    }
    int signedDays = 0;
    for (std::size_t i = 0; i < kDays; ++i) {
        DaySlot& slot = m_days[i];
        slot.title->setText(m_dayEntries[i].title);
        slot.tick->setVisible(false);
        slot.effect->stopAllActions();
        slot.effect->setVisible(i == m_today);
        replaceSprite(slot.picture, *slot.frame, getConfigUrl() + m_dayEntries[i].res);
        // Any state but kOpen is shaded, and only kSigned also gets the tick and counts towards
        // the bar.
        slot.shade->setVisible(m_dayStates[i] != kOpen);
        if (m_dayStates[i] == kSigned) {
            slot.tick->setVisible(true);
            ++signedDays;
        }
    }
    // The bar is built on the first refresh from the picture, size, anchor and position of the
    // layout's sprite, which is then hidden. Later refreshes change only the percentage.
    if (!m_bar) {
        m_bar = make<Progress>(m_barSprite->pictureName(), Progress::Shape::Bar);
        m_bar->setSize(m_barSprite->size());
        m_bar->setAnchor(m_barSprite->anchor());
        m_bar->setPosition(m_barSprite->position());
        m_barSprite->parent()->addChild(m_bar);
        m_barSprite->setVisible(false);
    }
    // Multiplied as a float, so the fraction survives: 3 signed days of 7 give about 42.9.
    m_bar->setPercent(static_cast<float>(signedDays) * 100 / kDays);
    m_days[m_today].effect->run(turning());

    const int todayState = m_dayStates[m_today];
    // The dialog has room for four milestones.
    for (std::size_t d = 0; d < std::min(m_weeks.size(), kWeekRows); ++d) {
        const seData2& week = m_weeks[d];
        WeekRow& row = m_weekRows[d];
        row.node->setVisible(true);
        row.node->setZOrder(kWeekRowZ);
        replaceSprite(row.picture, *row.node, getConfigUrl() + week.res);
        row.title->setText(week.title);
        row.count->setText(fmt::format("{}天", week.number));
        const float width = row.node->parent()->width();
        // The mark stands at its share of the parent's width: number 3 of 7 days on a width of 700
        // gives x = 300. The height stays as the layout set it.
        row.node->setPosition({static_cast<float>(week.number) * width / kDays, row.node->position().y});
        // Marks the milestone that today's sign-in reaches. With two days signed and today open
        // that is number 3; once today is signed the count is 3, and number 3 stays marked. If
        // today is closed, none is marked.
        const bool next = (todayState == kOpen && week.number == signedDays + 1) ||
                          (todayState == kSigned && week.number == signedDays);
        row.effect->setVisible(next);
        if (next) row.effect->run(turning());
    }
}

void SignEvery::replaceSprite(Ref<Sprite>& sprite, Node& node, const std::string& url) {
    // The sprite is made once for each slot and reused, so a refresh replaces the picture and does
    // not pile sprites up.
    if (!sprite) {
        sprite = node.add<Sprite>();
        sprite->setPosition(node.size().center());
    }
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(url, sprite);
}

void SignEvery::fitPicture(const Node* arrived) {
    auto* sprite = const_cast<Node*>(arrived);
    const auto ours = [&](const auto& holder) { return holder.picture.get() == sprite; };
    // The event also reports pictures loaded for other views, so the pointer is only compared
    // until it proves to be one of this dialog's own sprites.
    if (!std::ranges::any_of(m_days, ours) && !std::ranges::any_of(m_weekRows, ours)) return;
    const Size frame = sprite->parent()->size();
    const Size picture = sprite->size();
    // A picture without a size would lead to a division by zero below.
    if (picture.width <= 0 || picture.height <= 0) return;
    // The larger ratio decides, so the whole picture fits and keeps its shape: 200 by 100 in a
    // frame of 100 by 100 gets the scale 0.5 and shows as 100 by 50. A smaller picture is enlarged
    // in the same way.
    sprite->setScale(1 / std::max(picture.width / frame.width, picture.height / frame.height));
}

void SignEvery::onEventDone(Event id, const EventData& data) {
    if (id == Event::DownloadedPictureApplied) fitPicture(data.as<Node>());
}

void SignEvery::onSign() {
    SendLoginServerData(Proto::stSignEveryC());
    HideLayer();
}
