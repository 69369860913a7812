// The system-message tab of the message centre: the newest texts that the server sent to be kept, newest first.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "social/messages/MessageCentre.h"
#include "ui/lists/ListContainer.h"

class SystemMsgLayer : public MessageCentre {
public:
    /// `parent` as for MessageCentre::present.
    static void show(engine::Node* parent = nullptr);

    SystemMsgLayer();

    void updateList();
    const ListContainer& list() const { return *m_list; }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Node> m_empty;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list = ListContainer::create();
};
