// The mail tab of the message centre: the player's mails twenty to a page, newest first and type 1 before type 0.
// A tap on a row unfolds its mail under it; a second tap, or another row, folds it again. The window tells taps from
// drags itself: one finger, and no more than 10 units of travel.
#pragma once

#include <set>

#include "engine/widgets/ScrollView.h"
#include "social/mail/MailItem.h"
#include "social/mail/MailSystem.h"
#include "social/messages/MessageCentre.h"
#include "ui/lists/ListContainer.h"
#include "ui/lists/RankPageCell.h"

/// Switches whether the finger scrolls the view.
void enableScrolling(engine::ScrollView& view, bool enable);

class MailSysLayer : public MessageCentre {
public:
    static constexpr int kMailsPerPage = 20;
    static constexpr engine::Size kView{930, 405};
    /// A touch is a tap unless it ends farther than this from where it began, on either axis.
    static constexpr float kTapSlack = 10;
    static constexpr float kTapLockSeconds = 0.28f;

    /// The open window, or null.
    static inline engine::Weak<MailSysLayer> INSTANCE;

    /// `parent` as for MessageCentre::present.
    static void showMailLayer(engine::Node* parent = nullptr);

    MailSysLayer();
    ~MailSysLayer() override;

    void refresh();
    void checkMail();
    void setScrollViewEnable(bool enable);
    void HideLayer() { close(); }
    /// Also clears the unread count of the chat history.
    void close() override;
    void onNoticClick();

    int page() const { return m_page; }
    const ListContainer& list() const { return *m_list; }
    engine::ScrollView& scrollView() const { return *m_scroll; }
    MailItem* openRow() const { return m_openRow.get(); }

    void onEventDone(Event id, const EventData& data) override;
    void touchesChanged(engine::TouchPhase phase, std::span<const engine::Touch> touches) override;
    void backKeyPressed() override { HideLayer(); }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;

    void tapped(engine::Point at);
    void toggle(MailItem& row);
    void closeDetail();
    void keepInView();

    engine::Ref<engine::Node> m_noMail;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list = ListContainer::create();
    int m_page = 1;
    engine::Weak<MailItem> m_openRow;
    engine::Ref<RankPageCell> m_nextPage;
    engine::Ref<RankPageCell> m_previousPage;
    engine::Rect m_tapArea;
    std::set<int> m_fingers;
    bool m_tapLocked = false;
    bool m_checkContent = true;
};
