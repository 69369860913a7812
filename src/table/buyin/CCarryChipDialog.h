// Asks how many chips to sit down with, and then asks the server for the seat.
#pragma once

#include "table/buyin/BuyInDialog.h"

class CCarryChipDialog : public BuyInDialog {
public:
    /// `position` is where the desk shows the seat.
    static void showCarryChipLayer(engine::Node* parent, int position);

    explicit CCarryChipDialog(int position);

private:
    void confirm() override;

    int m_position;
};
