// Who opened a contact form, and so who hears of what the player enters.
#pragma once

#include <optional>
#include <string>

/// The card-party prize that a form claims, as an id into the store and a copy of what the form needs of it.
struct ClaimedItem {
    int id = 0;
    int formKind = 0;
};

struct ContactOrigin {
    enum class From {
        Activity,  ///< A card-party prize, claimed by the form's own message.
        Exchange,  ///< The item selected in the open shop.
        Prop,      ///< The bag, which hears of the contact by event.
    };

    From from = From::Activity;
    std::optional<ClaimedItem> item;
    bool wish = false;
};

/// What the player has typed.
struct ContactTexts {
    std::string phone;
    std::string name;
    std::string address;
};
