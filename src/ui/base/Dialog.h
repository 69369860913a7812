// A popup that makes way for the next: making or showing one asks all other dialogs to hide.
#pragma once

#include <vector>

#include "ui/base/Popup.h"

class Dialog : public Popup {
public:
    ~Dialog() override;

    virtual void show();
    /// Nothing here; a dialog that gives way closes or hides itself.
    virtual void hide() {}
    void hideOther();

    void backKeyPressed() override { hide(); }

protected:
    explicit Dialog(Stacking stacking = Stacking::Dialog);

private:
    /// Every dialog that exists, oldest first.
    static std::vector<Dialog*>& s_aDialogList;
};
