// Reads XML that came from outside: every accessor takes a default and none throws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Numbers.h"

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

/// A view of one element that keeps its document alive, as do the texts it returns for as long as it lives.
/// An element that is absent tests false and has no name, attributes or children.
class XmlElement {
public:
    XmlElement() = default;

    /// The root element; absent for a text that is not XML, or when `rootName` is given and the root has another.
    static XmlElement parse(std::string_view text, std::string_view rootName = "");
    /// The same for a file of the bundle.
    static XmlElement load(std::string_view file, std::string_view rootName = "");

    explicit operator bool() const { return m_element != nullptr; }
    std::string_view name() const;
    /// The text between the tags.
    std::string_view content() const;

    XmlElement child(std::string_view name) const;
    /// The children of that name; all of them for an empty name.
    std::vector<XmlElement> children(std::string_view name = "") const;

    bool has(const char* attribute) const;
    std::string text(const char* attribute, std::string_view fallback = "") const;
    /// The number that the attribute starts with.
    template <class T = int>
    T number(const char* attribute, T fallback = 0) const {
        return leadingNumber<T>(text(attribute)).value_or(fallback);
    }
    std::vector<std::pair<std::string_view, std::string_view>> attributes() const;

private:
    explicit XmlElement(std::shared_ptr<const tinyxml2::XMLElement> element) : m_element(std::move(element)) {}

    std::shared_ptr<const tinyxml2::XMLElement> m_element;
};

}  // namespace engine
