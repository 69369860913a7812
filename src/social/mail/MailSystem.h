// The open mail, unfolded under its row: the body, fetched once and kept, the attachments with the button that claims
// them, and the button that deletes the mail. It keeps the mail's id, never a pointer into the list, which a new list
// reorders.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "social/mail/MailItem.h"
#include "ui/dialogs/Waitting.h"
#include "ui/lists/ListContainer.h"

class MailSystem : public View {
public:
    static constexpr engine::Size kSize{926, 260};
    /// The detail's own list takes touches only when it is taller than this.
    static constexpr float kScrollingHeight = 240;

    static engine::Ref<MailSystem> create() { return engine::make<MailSystem>(); }

    MailSystem();
    ~MailSystem() override;

    /// Shows the body when it is held, else asks for it and shows the spinner. The window calls setItem() first.
    void show(std::int32_t mailId);
    void setItem(MailItem* row) { m_row = row; }
    void setContentVisible(bool visible);

    std::int32_t mailId() const { return m_mailId; }
    bool isWaiting() const { return m_spinner && m_spinner->isVisible(); }
    const std::vector<engine::Ref<engine::Node>>& attachmentNodes() const { return m_attachments; }

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;
    void showBody(std::string_view body);
    void addAttachments(const MailProperty& mail);
    void onDeleteMail();
    void onGetAttachment();
    void iconArrived(engine::Node& icon) const;

    std::int32_t m_mailId = 0;
    engine::Weak<MailItem> m_row;
    engine::Ref<Waitting> m_spinner;
    engine::Ref<engine::Label> m_body;
    engine::Ref<ListContainer> m_list = ListContainer::create();
    engine::Ref<engine::ScrollView> m_scroll;
    std::vector<engine::Ref<engine::Node>> m_attachments;
    int m_lastPropId = 0;
    bool m_claimSent = false;

    engine::Ref<engine::Button> m_delete;
    engine::Ref<engine::Label> m_layoutContent;
    engine::Ref<engine::Node> m_claimGroup;
    engine::Ref<engine::Label> m_jibiNum;
    engine::Ref<engine::Label> m_cumaNum;
    engine::Ref<engine::Node> m_cimaNode;
    engine::Ref<engine::Node> m_jibiNode;
};
