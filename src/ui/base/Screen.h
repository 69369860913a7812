// The bases of everything that is drawn from a layout: Screen fills the window, View is a part of one.
#pragma once

#include "common/events/EventManager.h"
#include "engine/scene/Layer.h"
#include "ui/base/QxLayoutReader.h"

/// Hears the event bus while it is on stage. An override of entered() or exited() calls this one first.
template <class Base>
class LayoutOwner : public Base, public EventObserver {
public:
    void onEventDone(Event, const EventData&) override {}

protected:
    /// Adds the layout as a child and calls bind(). Call it from the constructor of the class that overrides bind().
    engine::Node* loadLayout(std::string_view name) {
        const auto root = QxLayoutReader::readLayoutFile(name, [this](LayoutBindings& layout) { bind(layout); });
        if (this->size() == engine::Size{}) this->setSize(root->size());
        this->addChild(root);
        return root;
    }

    virtual void bind(LayoutBindings&) {}

    void entered() override { EventManager::sharedEventManager()->addObserver(this); }
    void exited() override { EventManager::sharedEventManager()->removeObserver(this); }
};

using Screen = LayoutOwner<engine::Layer>;
/// Takes the size of its layout.
using View = LayoutOwner<engine::Node>;
