/*
 * Fills the slot machine's lists from Game1Data and keeps its side panels exclusive. bind() takes
 * the nodes and button handlers from the layout and must run first, since the other methods use
 * those nodes unchecked. Opening a panel closes the other three, while closing touches only the
 * panel itself, so the calls between panels end there. List rows, the help text and the sliders
 * are made when first needed; rows and help text then stay, but the sliders go whenever their
 * panel closes.
 */
#include "activity/slots/SlotPanels.h"

#include "common/config/SaveDataManger.h"
#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"
#include "net/ServerLinks.h"
#include "proto/Slots.h"
#include "ui/dialogs/MyToast.h"
#include "ui/input/TextFiled.h"
#include "ui/text/SimpleRichText.h"

using namespace engine;

namespace {

constexpr std::string_view kHelpFile = "Text/help2.xml";
constexpr float kEffectsTrackShift = -7;

// Turns each item element into a styled run of text. A file that cannot be read gives a warning
// and no runs, so the help panel then opens without text.
std::vector<TextType> onReadXml(std::string_view file) {
    std::vector<TextType> runs;
    const XmlElement root = XmlElement::load(file, "helptxt");
    if (!root) {
        log::warning("can not read xml file: {}", file);
        return runs;
    }
    for (const XmlElement& item : root.children("item")) {
        // A channel that the element leaves out becomes 255.
        const auto channel = [&](const char* name) {
            return static_cast<std::uint8_t>(item.number<unsigned>(name, 255));
        };
        runs.emplace_back(item.number<float>("fsize", 0), item.text("font"), std::string(item.content()),
                          Color{channel("clr1"), channel("clr2"), channel("clr3"), channel("clr4")});
    }
    return runs;
}

}  // namespace

void SlotPanels::bind(LayoutBindings& layout) {
    layout.member("scrollHistoryList", m_history.view);
    layout.member("scrollGoldRank", m_rank.view);
    layout.member("scrollShoufenRank", m_rank2.view);
    layout.member("historyEmpty", m_history.empty);
    layout.member("rankEmpty", m_rank.empty);
    layout.member("rank2Empty", m_rank2.empty);
    layout.member("nodeRank2", m_rank2Panel);
    layout.member("nodeHelp", m_helpPanel);
    layout.member("spriteHelpBackground", m_helpBackground);
    layout.member("nodeQuestion", m_questionPanel);
    layout.member("labelQuestion", m_question);
    layout.member("nodeVoice", m_voicePanel);
    layout.member("spriteProgressVoice1", m_musicPlace);
    layout.member("spriteProgressVoice2", m_effectsPlace);
    // The ranking and help handlers pass true and the methods toggle by themselves. The question
    // and voice handlers work out the toggle here, because for those two true means open, whatever
    // shows now.
    layout.handler("onActivity", [this] { showActivies(true); });
    layout.handler("onCloseRank", [this] { showActivies(false); });
    layout.handler("onHelp", [this] { showHelp(true); });
    layout.handler("onCloseHelp", [this] { showHelp(false); });
    layout.handler("onService", [this] { showQuestion(!m_questionPanel->isVisible()); });
    layout.handler("onWrite", [this] {
        // The text field is shared, so the owner is registered before the field opens; otherwise
        // the end of the editing would be reported to whichever listener was set last.
        Veziv::UI::TextFiled::getIntance()->m_pCurrentEvent = &m_owner;
        Veziv::UI::TextFiled::getIntance()->show();
    });
    layout.handler("onOKQuestion", [this] { onSendQuestion(); });
    layout.handler("onCloseQuestion", [this] { showQuestion(false); });
    layout.handler("onVoice", [this] { showVoice(!m_voicePanel->isVisible()); });
    layout.handler("onCloseVoice", [this] { showVoice(false); });
}

// Refills the existing rows in order and makes new ones only for the entries beyond them: with 5
// rows and 7 entries, five are refilled and two are added. The container is made on the first
// call.
template <class Row, class Entries, class Fill>
void SlotPanels::build(List& list, const Entries& entries, Fill fill) {
    if (!list.rows) {
        list.view->setDirection(ScrollView::Direction::Vertical);
        list.rows = ListContainer::create();
        list.rows->setAnchor({0, 0});
        list.view->setContainer(list.rows);
        list.view->setOffset({0, 0});
        // The collect ranking fills the holder that the layout gives it.
        if (&list == &m_rank2) list.view->setPosition({0, 0});
    }
    auto& rows = list.rows->m_nodeVec;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (rows.size() > i) {
            // The cast is unchecked, so a list must be built with the same Row type every time.
            fill(static_cast<Row&>(*rows[i]), i);
            continue;
        }
        auto row = make<Row>();
        fill(*row, i);
        list.rows->addNode(row);
    }
    list.rows->updateList(1);
    list.view->scrollToTop();
    list.empty->setVisible(rows.empty());
}

void SlotPanels::refreshHistoryList() {
    const auto& texts = Game1Data::getInstance()->historyTexts;
    // The -1 shows the line without a number; the two rankings pass the index + 1 instead.
    build<listCell_t>(m_history, texts, [&](listCell_t& row, std::size_t i) { row.setTitle(-1, texts[i]); });
}

void SlotPanels::refreshRank() {
    const auto& texts = Game1Data::getInstance()->rankTexts;
    build<listCell_t>(m_rank, texts,
                      [&](listCell_t& row, std::size_t i) { row.setTitle(static_cast<int>(i) + 1, texts[i]); });
}

void SlotPanels::refreshRank2() {
    const auto& rows = Game1Data::getInstance()->collectRanking;
    build<rank2Cell_t>(m_rank2, rows,
                       [&](rank2Cell_t& row, std::size_t i) { row.setInfo(static_cast<int>(i) + 1, rows[i]); });
}

void SlotPanels::closeAll() {
    showActivies(false);
    showHelp(false);
    showQuestion(false);
    showVoice(false);
}

// Passing true while the ranking is open hides it, so one button both opens and closes it. The
// rows are refreshed either way.
void SlotPanels::showActivies(bool open) {
    if (!open) return m_rank2Panel->setVisible(false);
    const bool wasShown = m_rank2Panel->isVisible();
    showHelp(false);
    showQuestion(false);
    showVoice(false);
    m_rank2Panel->setVisible(!wasShown);
    refreshRank2();
}

void SlotPanels::showHelp(bool open) {
    if (!open) return m_helpPanel->setVisible(false);
    const bool wasShown = m_helpPanel->isVisible();
    showActivies(false);
    showQuestion(false);
    showVoice(false);
    m_helpPanel->setVisible(!wasShown);
    refreshHelp();
}

void SlotPanels::showQuestion(bool open) {
    if (!open) {
        m_questionPanel->setVisible(false);
        // A single space stands for no question, and onSendQuestion() relies on it by refusing
        // texts of up to one byte.
        m_question->setText(" ");
        return;
    }
    showActivies(false);
    showHelp(false);
    showVoice(false);
    m_questionPanel->setVisible(true);
}

// The sliders live only while the panel is open, so each opening starts them from the stored
// volumes. A slider left within the slack is therefore back at the stored value next time.
void SlotPanels::showVoice(bool open) {
    if (!open) {
        m_voicePanel->setVisible(false);
        for (auto* slider : {&m_musicSlider, &m_effectsSlider}) {
            if (*slider) (*slider)->removeFromParent();
            *slider = nullptr;
        }
        return;
    }
    showActivies(false);
    showHelp(false);
    showQuestion(false);
    m_voicePanel->setVisible(true);
    // The panel was already open; going on would lay a second pair of sliders over the first.
    if (m_musicSlider) return;
    const auto* settings = SaveDataManger::sharedSaveDataManger();
    m_musicSlider = makeSlider(*m_musicPlace, settings->getGameSoundVolume(), 0);
    // Connected only after makeSlider() has set the value, so the initial setting does not reach
    // the handler.
    m_musicSlider->on(ControlEvent::ValueChanged, [this] { slideSoundCall(); });
    m_effectsSlider = makeSlider(*m_effectsPlace, settings->getSoundVolume(), kEffectsTrackShift);
    m_effectsSlider->on(ControlEvent::ValueChanged, [this] { slideMusicCall(); });
}

// Puts the slider at the position and under the parent of a layout sprite, which only marks the
// place and is hidden from then on.
Ref<Slider> SlotPanels::makeSlider(Sprite& place, int volume, float trackShift) {
    auto slider = make<Slider>("pic_jindutiaoBG.png", "pic_progress-bar.png", "btn_hua.png");
    slider->setRange(0, 100);
    slider->setValue(volume);
    if (trackShift != 0) slider->setPosX({trackShift, 0});
    slider->setPosition(place.position());
    slider->setName(place.name() == "spriteProgressVoice1" ? "musicSlider" : "effectsSlider");
    place.setVisible(false);
    place.parent()->addChild(slider);
    return slider;
}

// The music's handler is called the sound's, and the effects' the music's.
void SlotPanels::slideSoundCall() {
    if (!m_musicSlider) return;
    auto* settings = SaveDataManger::sharedSaveDataManger();
    const int value = static_cast<int>(m_musicSlider->value());
    // With 50 stored, 53 changes nothing and 54 is saved; the next change is then measured from
    // 54.
    if (std::abs(value - settings->getGameSoundVolume()) > kVolumeSlack) settings->saveGameSoundVolume(value);
}

void SlotPanels::slideMusicCall() {
    if (!m_effectsSlider) return;
    auto* settings = SaveDataManger::sharedSaveDataManger();
    const int value = static_cast<int>(m_effectsSlider->value());
    if (std::abs(value - settings->getSoundVolume()) > kVolumeSlack) settings->saveSoundVolume(value);
}

// Builds the text on the first opening and keeps it, so later openings neither read the file again
// nor lose the scroll position.
void SlotPanels::refreshHelp() {
    if (m_helpView) return;
    const auto runs = onReadXml(kHelpFile);
    const Size area = m_helpBackground->size();
    // The 32 units are a margin of 16 on each side; the height of 0 is left for the text to
    // determine, and the holder takes it over below.
    auto text = SimpleRichText::create(runs, {area.width - 32, 0}, Align::Left);
    text->setAnchor({0, 0});
    auto holder = make<Node>();
    holder->setAnchor({0, 0});
    holder->setSize({area.width, text->height()});
    text->setPosition({16, 0});
    holder->addChild(text);
    m_helpView = make<ScrollView>(Size{area.width, area.height - 16}, holder, ScrollView::Direction::Vertical);
    m_helpView->setAnchor({0, 0});
    m_helpView->setPosition({0, 8});
    // Starts at the top of the text: an area 300 high gives a view of 284, and a text of 500 then
    // needs the offset 284 - 500 = -216.
    m_helpView->setOffset({0, m_helpView->height() - text->height()});
    m_helpBackground->addChild(m_helpView);
}

void SlotPanels::onTextEditFinish() {
    const std::string text = Veziv::UI::TextFiled::getIntance()->getText();
    // An empty entry leaves the question written before in place.
    if (text.empty()) return MyToast::sendeToast("请输入问题");
    m_question->setText(text);
}

// Lengths are counted in bytes, so a Chinese character in UTF-8 counts as three. A refused text
// leaves the panel open for another try.
void SlotPanels::onSendQuestion() {
    const std::string_view text = m_question->text();
    if (text.size() <= 1) return MyToast::sendeToast("请输入问题");
    if (text.size() > Proto::stSlotQuestionC::kLongestText) return MyToast::sendeToast("输入的文字过多");
    Proto::stSlotQuestionC request;
    request.text = text;
    SendLoginServerData(request);
    // Comes last, because closing the panel also wipes the question from the label.
    showQuestion(false);
}
