/*
 * Fills a notice page and keeps its scroll bar in step with the text. setContent() does nothing
 * while the notice store is empty; its first call builds the text view and the bar, and later
 * calls refill them. Downloads finish later, so the picture is fitted when the event for its
 * sprite comes. Scrolling calls refrehBar(), and the button reports the id that setContent() last
 * took from the store.
 */
#include "social/messages/ActivityCell.h"

#include "common/config/ServerUrls.h"
#include "common/text/Encoding.h"
#include "net/CDownLoadFile.h"
#include "session/Requests.h"
#include "state/config/RichTextFormat.h"
#include "state/features/BBSDataManager.h"

namespace {

constexpr engine::Point kTextAt{544, 50};
constexpr engine::Point kBarAt{875, 46};
constexpr engine::Point kPictureCentre{262, 176};
/// The bar stands for the share of the text that shows, stretched by this.
constexpr float kBarStretch = 1.7f;

engine::Ref<engine::Label> paragraphLabel(const RichTextFormat& paragraph) {
    const auto label = engine::make<engine::Label>(paragraph.text, paragraph.size);
    label->setColor(paragraph.color);
    label->setAlign(engine::Align::Left);
    label->setWrapWidth(ActivityCell::kTextView.width);
    return label;
}

}  // namespace

ActivityCell::ActivityCell() {
    loadLayout("acycell");
}

void ActivityCell::bind(LayoutBindings& layout) {
    layout.member("tiitle", m_title);
    layout.member("content", m_content);
    layout.handler("onSave", [this] { OnChangeBtnClick(); });
}

void ActivityCell::setContent(std::string_view title, std::string_view body, int index) {
    const auto& notices = BBSDataManager::shareBBSDataManager()->getBBSList();
    if (notices.empty()) return;
    if (!m_text) {
        m_paragraphs = ListContainer::create();
        m_paragraphs->setAnchor({});
        m_text = add<engine::ScrollView>(kTextView, m_paragraphs, engine::ScrollView::Direction::Vertical);
        m_text->setAnchor({});
        m_text->setPosition(kTextAt);
        m_text->onScrolled = [this] { refrehBar(); };
        m_bar = add<engine::Sprite>("slider.png");
        m_bar->setAnchor({});
        m_bar->setPosition(kBarAt);
    }
    m_paragraphs->clear();
    // The title is not drawn in the layout's label but as the first paragraph, so it scrolls with
    // the text.
    m_title->setText("");
    onReadXml(title);
    std::vector<RichTextFormat> paragraphs;
    // A node in the list means that onReadXml() could parse this same title, so value() holds one
    // here. It takes place 0, `first` becomes 1, and the loop below adds labels for the body
    // alone.
    if (!m_paragraphs->m_nodeVec.empty()) paragraphs.push_back(parseNoticeTitle(title).value());
    const std::size_t first = paragraphs.size();
    appendNoticeMarkup(body, paragraphs);
    for (std::size_t i = first; i < paragraphs.size(); ++i) {
        if (paragraphs[i].size > 0) m_paragraphs->addNode(paragraphLabel(paragraphs[i]));
    }

    m_index = index;
    // A later list may be shorter, or hold other notices: the button answers for the notice that is shown.
    if (index >= 0 && index < std::ssize(notices)) m_noticeId = notices[index].noticeID;
    m_paragraphs->updateList(1);
    m_text->scrollToTop();

    const std::string_view picture = index >= 0 && index < std::ssize(notices) ? notices[index].picture.view() : "";
    if (!picture.empty()) {
        if (!m_picture) {
            m_picture = add<engine::Sprite>();
            m_picture->setPosition(kPictureCentre);
        }
        const std::string url = getConfigUrl() + "notice/" + std::string(picture);
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(url, m_picture, {}, true);
    }
    refrehBar();
}

void ActivityCell::onReadXml(std::string_view markup) {
    const auto title = parseNoticeTitle(markup);
    if (title && title->size > 0) m_paragraphs->addNode(paragraphLabel(*title));
}

void ActivityCell::refrehBar() {
    if (!m_bar) return;
    const float total = m_paragraphs->height();
    const float view = kTextView.height;
    m_bar->setVisible(total > view);
    // This also keeps a total of 0, or one equal to the view, out of the divisions below.
    if (total <= view) return;
    const float share = view / total;
    const float y = m_text->offset().y;
    const float barHeight = m_bar->pictureSize().height;
    if (y > 0) {
        m_bar->setScale(1, 1 - kBarStretch * share * y / view);
        m_bar->setY(kBarAt.y);
    } else if (y < view - total) {
        m_bar->setScale(1, kBarStretch * share * std::abs(view + y) / view);
        m_bar->setY(view - barHeight * m_bar->scaleY() + kBarAt.y);
    } else {
        m_bar->setScale(1, kBarStretch * share);
        const float h = barHeight * m_bar->scaleY();
        // The offset runs from view - total, with the top of the text showing, to 0 at its end.
        // For 522 of text in a view of 261, the bar stands view - h above kBarAt.y at -261, half
        // of that at -130.5, and on kBarAt.y at 0.
        m_bar->setY(y / (view - total) * (view - h) + kBarAt.y);
    }
}

void ActivityCell::onEventDone(Event id, const EventData& data) {
    // Before the first picture m_picture is null, and a null node from the event would match it.
    if (id == Event::DownloadedPictureApplied && m_picture && data.as<engine::Node>() == m_picture.get()) fitPicture();
}

void ActivityCell::fitPicture() {
    const engine::Size size = m_picture->pictureSize();
    if (size.width <= 0 || size.height <= 0) return;
    // Small pictures grow too: the box is the measure.
    m_picture->setScale(1 / std::max(size.width / kPictureBox.width, size.height / kPictureBox.height));
}

void ActivityCell::OnChangeBtnClick() const {
    if (m_index < 0) return;
    requests::onRequestReadBBS(m_noticeId);
}
