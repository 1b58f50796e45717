#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace undercut {

/// A parsed XML file of assets/tuning, whose errors name the file and the line. For the loaders' sources only.
class TuningDocument {
public:
    /// The text of an asset; throws when it is missing.
    static std::string ReadFile(std::string_view path);

    /// Throws when the text is not well formed or its root element has another name.
    TuningDocument(std::string_view xml, std::string_view sourceName, std::string_view rootName);

    pugi::xml_node GetRoot() const { return document.document_element(); }

    /// Reads a number that was found in `node`.
    float ParseFloat(pugi::xml_node node, std::string_view number) const;
    int ParseInt(pugi::xml_node node, std::string_view number) const;
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const;

private:
    [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view problem) const;

    std::string text;
    std::string source;
    pugi::xml_document document;
};

}  // namespace undercut
