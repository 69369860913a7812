// The hunt for the seven dragon balls: who holds each ball and for how long, and which balls lie free.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "shop/dragon/DragonItem.h"
#include "ui/base/Popup.h"
#include "ui/lists/ListContainer.h"

class DragonMain : public Popup {
public:
    static void show(engine::Node* parent);
    /// The picture of one ball, over the open hunt.
    static void addNotice(std::uint16_t propID);

    DragonMain();
    ~DragonMain() override;

    void onEventDone(Event id, const EventData& data) override;
    void refresh();

    /// The open hunt, or null.
    static DragonMain* INTANCE;

private:
    void bind(LayoutBindings& layout) override;
    void refreshSoon();

    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
    engine::Ref<engine::Node> m_spinner;
};
