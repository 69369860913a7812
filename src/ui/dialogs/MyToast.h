// A short message in the middle of the window. A new one replaces the one that is showing.
#pragma once

#include "ui/text/TalkFrame.h"

class MyToast : public TalkFrame {
public:
    static void sendeToast(std::string_view text);

    explicit MyToast(std::string_view text);

private:
    void setAction() override;
};
