// One page of the notice tab: a notice's picture, fitted to its box, beside its title and text, which scroll with a
// bar; and the button that tells the server the notice has been read.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "proto/Social.h"
#include "ui/base/Screen.h"
#include "ui/lists/ListContainer.h"

class ActivityCell : public View {
public:
    static constexpr engine::Size kPictureBox{460, 287};
    static constexpr engine::Size kTextView{335, 261};

    static engine::Ref<ActivityCell> create() { return engine::make<ActivityCell>(); }

    ActivityCell();

    /// `title` and `body` are notice markup; `index` is the notice's place in the store, whose id the page keeps.
    void setContent(std::string_view title, std::string_view body, int index);
    /// Places the scroll bar for the part of the text that shows.
    void refrehBar();

    int index() const { return m_index; }
    std::int32_t noticeId() const { return m_noticeId; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void onReadXml(std::string_view markup);
    void OnChangeBtnClick() const;
    void fitPicture();

    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Label> m_content;
    engine::Ref<engine::ScrollView> m_text;
    engine::Ref<ListContainer> m_paragraphs;
    engine::Ref<engine::Sprite> m_bar;
    engine::Ref<engine::Sprite> m_picture;
    int m_index = -1;
    std::int32_t m_noticeId = 0;
};
