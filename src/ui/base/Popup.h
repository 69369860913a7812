// A screen that opens over another. It pops in and out, joins the stack of active layers, and closes on the back key
// and on a touch beside its box.
#pragma once

#include "ui/base/Screen.h"

class Popup : public Screen {
public:
    /// Adds the popup to `parent`, or to the scene that placeOf() names, and pops it in.
    void open(engine::Node* parent = nullptr, int zOrder = 0);
    /// Where a popup opened now goes: into `parent`, or, given none or the running scene, over the scene that the next
    /// frame shows. In the frame of a scene change that is the scene that comes, except where what is opened belongs
    /// to the scene that leaves (see Popup.cpp); then the leaving scene, which takes it away with itself.
    static engine::Node* placeOf(engine::Node* parent);
    /// Shrinks it away, taking no more touches, and removes it.
    virtual void close();
    bool isClosing() const { return m_closing; }

    bool touchBegan(const engine::Touch& touch) override;
    void backKeyPressed() override { close(); }

protected:
    /// What the popup does to the stack of active layers when it enters.
    enum class Stacking {
        Dialog,  ///< Hides the popups beneath, and is hidden by later ones.
        Panel,   ///< Hides the popups beneath, and stays visible under later ones.
        None,
    };

    explicit Popup(Stacking stacking = Stacking::Dialog);

    /// Names the members that are the popup's box and the layer that dims what lies behind; "" for none.
    void bindFrame(LayoutBindings& layout, std::string_view background = "background", std::string_view dim = "dim");
    virtual engine::Node* getBackGround() const { return m_background; }
    engine::Node* dimLayer() const { return m_dim; }

    /// A touch has begun beside the box. A popup without a box is never told.
    virtual void onClickblack() { close(); }
    /// The end of the closing animation.
    virtual void removeSelf() { removeFromParent(); }

    void entered() override;

private:
    Stacking m_stacking;
    engine::Ref<engine::Node> m_background;
    engine::Ref<engine::Node> m_dim;
    bool m_closing = false;
};
