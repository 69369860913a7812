/*
 * Parses XML into one shared document and wraps its elements in views that share ownership of it.
 * An absent element is a view with a null pointer, which each accessor checks, so lookups can be
 * chained without testing every step. Names, contents and attribute lists point into the
 * document's own memory and are not copied.
 */
#include "engine/io/XmlElement.h"

#include <tinyxml2.h>

#include "engine/io/Files.h"

namespace engine {

XmlElement XmlElement::parse(std::string_view text, std::string_view rootName) {
    const auto document = std::make_shared<tinyxml2::XMLDocument>();
    if (text.empty() || document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return {};
    const tinyxml2::XMLElement* root = document->RootElement();
    if (!root || (!rootName.empty() && rootName != root->Name())) return {};
    // The pointer owns the document but points at the root element, since the document owns its
    // elements.
    return XmlElement({document, root});
}

XmlElement XmlElement::load(std::string_view file, std::string_view rootName) {
    // A file that cannot be read becomes an empty text, which parse turns into an absent element.
    return parse(Files::read(file).value_or(""), rootName);
}

std::string_view XmlElement::name() const {
    return m_element ? m_element->Name() : "";
}

std::string_view XmlElement::content() const {
    // GetText gives null for an element without text, and a string_view must not be built from
    // null.
    const char* content = m_element ? m_element->GetText() : nullptr;
    return content ? content : "";
}

XmlElement XmlElement::child(std::string_view name) const {
    // The copy ends the name with a zero byte, which a string_view does not promise.
    const auto* child = m_element ? m_element->FirstChildElement(std::string(name).c_str()) : nullptr;
    return child ? XmlElement({m_element, child}) : XmlElement();
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> children;
    if (!m_element) return children;
    // Only direct children are visited, in document order.
    for (const auto* child = m_element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (name.empty() || name == child->Name()) children.push_back(XmlElement({m_element, child}));
    }
    return children;
}

bool XmlElement::has(const char* attribute) const {
    return m_element && m_element->Attribute(attribute);
}

std::string XmlElement::text(const char* attribute, std::string_view fallback) const {
    return has(attribute) ? m_element->Attribute(attribute) : std::string(fallback);
}

std::vector<std::pair<std::string_view, std::string_view>> XmlElement::attributes() const {
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    if (!m_element) return attributes;
    for (const auto* attribute = m_element->FirstAttribute(); attribute; attribute = attribute->Next()) {
        attributes.emplace_back(attribute->Name(), attribute->Value());
    }
    return attributes;
}

}  // namespace engine
