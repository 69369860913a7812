/*
 * Finds the screens in the driver's tree by a cast to Screen and keeps account of which classes
 * have come into view. The derivation table is reduced once, on first use, to the pairs that lead
 * up to the root; all() lists the derived names of those pairs, and look() climbs them to mark
 * base classes. look() compares the screens of one call with those of the call before, and
 * hasOpened(), timesOpened() and neverOpened() read what it stored. Names lose their namespaces
 * before they are compared with the table.
 */
#include "support/ScreensOpened.h"

#include <cxxabi.h>

#include <map>
#include <memory>

#include "ui/base/Screen.h"

namespace {

struct Derivation {
    std::string_view derived;
    std::string_view base;
};

/// Each class of the game's headers with each base that its head names.
constexpr Derivation kDerivations[] = {
#include "ScreenFamily.inc"
};

constexpr std::string_view kRoot = "Screen";

/// Its bases, up to the root, among the screen classes.
std::multimap<std::string_view, std::string_view> basesOfScreens() {
    std::multimap<std::string_view, std::string_view> bases;
    std::set<std::string_view> screens{kRoot};
    // The table may list a class ahead of its base, so passes repeat until one adds nothing. With
    // B from A listed before A from Screen, the first pass adds A, the second adds B and the third
    // ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Derivation& derivation : kDerivations) {
            if (!screens.contains(derivation.base)) continue;
            grew |= screens.insert(derivation.derived).second;
        }
    }
    // Bases outside the family are dropped here, so a climb never leaves it. A class with two
    // screen bases keeps an entry for each, hence the multimap.
    for (const Derivation& derivation : kDerivations) {
        if (screens.contains(derivation.derived) && screens.contains(derivation.base)) {
            bases.emplace(derivation.derived, derivation.base);
        }
    }
    return bases;
}

const std::multimap<std::string_view, std::string_view>& screenBases() {
    static const auto bases = basesOfScreens();
    return bases;
}

/// The name of the class without its namespaces.
std::string classNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    const std::string_view full = status == 0 ? name.get() : type.name();
    // The copy is needed because the view points into a buffer that is freed on return.
    // "engine::Node" gives "Node"; a name without "::" is kept whole.
    return std::string(full.substr(full.rfind("::") == std::string_view::npos ? 0 : full.rfind("::") + 2));
}

}  // namespace

const std::vector<std::string>& ScreensOpened::all() {
    static const std::vector<std::string> screens = [] {
        // The set sorts the names and merges the several entries of a class with more than one
        // base. The root appears only as a base, so it is listed only if the table also derives it
        // from a screen.
        std::set<std::string> names;
        for (const auto& [derived, base] : screenBases()) names.emplace(derived);
        return std::vector<std::string>(names.begin(), names.end());
    }();
    return screens;
}

std::string ScreensOpened::nameOf(const engine::Node& screen) {
    return classNameOf(typeid(screen));
}

std::vector<std::string> ScreensOpened::onShow(const Driver& driver) {
    std::vector<std::string> screens;
    for (const engine::Ref<engine::Node>& node : driver.tree()) {
        if (const auto* screen = dynamic_cast<const Screen*>(node.get()))
            screens.push_back(classNameOf(typeid(*screen)));
    }
    return screens;
}

std::vector<std::string> ScreensOpened::look(const Driver& driver) {
    std::vector<std::string> newlyShown;
    std::set<const engine::Node*> onShow;
    for (const engine::Ref<engine::Node>& node : driver.tree()) {
        const auto* screen = dynamic_cast<const Screen*>(node.get());
        if (!screen) continue;
        onShow.insert(screen);
        // Screens are told apart by address, not class: two of one class count as two openings,
        // and one that stays in view counts once.
        if (!m_lastOnShow.contains(screen)) {
            newlyShown.push_back(classNameOf(typeid(*screen)));
            ++m_openings[newlyShown.back()];
        }
        // Must follow the count above, since it skips the rest for a class met before. The climb
        // through the bases is needed only once for each class.
        if (!m_seenClasses.insert(typeid(*screen)).second) continue;
        std::vector<std::string> toMark{classNameOf(typeid(*screen))};
        while (!toMark.empty()) {
            const std::string name = std::move(toMark.back());
            toMark.pop_back();
            // A name already marked had its bases queued at that time, so the climb can stop
            // there.
            if (!m_opened.insert(name).second) continue;
            const auto [first, last] = screenBases().equal_range(name);
            for (auto base = first; base != last; ++base) toMark.emplace_back(base->second);
        }
    }
    m_lastOnShow = std::move(onShow);
    return newlyShown;
}

bool ScreensOpened::hasOpened(std::string_view screen) const {
    return m_opened.contains(screen);
}

// Counts the exact class only. If just a derived class was shown, its base has hasOpened() true
// but a count of 0 here.
int ScreensOpened::timesOpened(std::string_view screen) const {
    const auto found = m_openings.find(screen);
    return found == m_openings.end() ? 0 : found->second;
}

std::vector<std::string> ScreensOpened::neverOpened() const {
    std::vector<std::string> never;
    for (const std::string& screen : all()) {
        if (!hasOpened(screen)) never.push_back(screen);
    }
    return never;
}
