// One mail in the list of the mail window: whether it has been opened, its subject, its date and whether it brings
// something to claim. It keeps the mail's id and looks the mail up in the store whenever it needs it.
#pragma once

#include "engine/nodes/Label.h"
#include "state/features/MailStore.h"
#include "ui/base/Screen.h"

class MailSystem;

class MailItem : public View {
public:
    static constexpr engine::Size kSize{926, 90};

    static engine::Ref<MailItem> create() { return engine::make<MailItem>(); }

    MailItem();

    void set(const MailProperty& mail);
    /// Opening a mail that the server has as unread tells it so, once for each row.
    void setIsRead(bool read);
    void setMailContent(MailSystem* detail);
    MailSystem* mailContent() const;
    void setMailPropertyState(MailState state);
    void refresh();

    std::int32_t mailId() const { return m_mailId; }
    /// Null once the mail has left the store.
    MailProperty* mail() const;

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;

    std::int32_t m_mailId = 0;
    engine::Weak<engine::Node> m_detail;  // A MailSystem.
    bool m_sentRead = false;
    engine::Ref<engine::Label> m_subject;
    engine::Ref<engine::Label> m_time;
    engine::Ref<engine::Node> m_unopened;
    engine::Ref<engine::Node> m_opened;
    engine::Ref<engine::Node> m_attachment;
    engine::Ref<engine::Node> m_new;
};
