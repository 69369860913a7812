// The strip that slides over the action bar while the player only watches, and offers a quick seat.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class WatcherStrip : public View {
public:
    WatcherStrip();

    void refrenshDisplayCoverLayer();

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void onQuickSit();

    engine::Ref<engine::Node> m_coverLayer;
    engine::Ref<engine::Button> m_quickSit;
    engine::Point m_shownPosition;
};
