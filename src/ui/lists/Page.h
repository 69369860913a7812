// A menu item that is one page of a JumpMenu and hears when it is turned to.
#pragma once

#include "engine/widgets/MenuItem.h"

class Page : public engine::MenuItem {
public:
    using MenuItem::MenuItem;

    virtual void focus() {}
};
