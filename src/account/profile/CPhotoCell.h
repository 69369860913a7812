// One page of the photo viewer: the small photo in its frame with a spinner, until the large one has arrived.
#pragma once

#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"
#include "ui/widgets/HeadCell.h"

class CPhotoCell : public engine::Node, public EventObserver {
public:
    static engine::Ref<CPhotoCell> create() { return engine::make<CPhotoCell>(); }

    CPhotoCell();

    void setData(std::string_view small, std::string_view large);
    /// Asks for the large photo, once.
    void onDisplayLargePhoto();
    bool hasAskedForLargePhoto() const { return m_largeRequested; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void entered() override;
    void exited() override;

    engine::Ref<HeadCell> m_headCell;
    engine::Ref<engine::Sprite> m_smallPhoto;
    engine::Ref<engine::Sprite> m_largePhoto;
    engine::Ref<engine::Node> m_spinner;
    bool m_largeRequested = false;
    std::string m_small;
    std::string m_large;
};
