/*
 * Turns a text font description into glyph metrics and caches the result for each file name.
 * load() feeds the file line by line to readLine(), which picks fields out by key, so their order
 * in a line does not matter. Entries live in a map that is never freed.
 */
#include "engine/text/BitmapFont.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// What follows " key=" in a line.
std::string_view after(std::string_view line, std::string_view key) {
    // The equals sign keeps the key "x" from matching " xoffset=5".
    const std::string pattern = fmt::format(" {}=", key);
    const std::size_t place = line.find(pattern);
    return place == std::string_view::npos ? "" : line.substr(place + pattern.size());
}

void readLine(BitmapFont& font, std::string_view line) {
    const auto number = [&](std::string_view key) { return leadingNumber<float>(after(line, key)).value_or(0); };
    if (line.starts_with("common ")) {
        font.lineHeight = number("lineHeight");
    } else if (const std::string_view quoted = after(line, "file"); line.starts_with("page ") && !quoted.empty()) {
        // The value still has its quotes: for "a.png" the closing one is at 6, so five characters
        // are taken from 1. The page is sought beside the font file.
        font.pageFile = std::filesystem::path(font.file).replace_filename(quoted.substr(1, quoted.find('"', 1) - 1));
    } else if (line.starts_with("char ")) {
        font.glyphs[leadingNumber<std::uint32_t>(after(line, "id")).value_or(0)] = {
            {number("x"), number("y"), number("width"), number("height")},
            {number("xoffset"), number("yoffset")},
            number("xadvance")};
    }
}

}  // namespace

const BitmapFont& BitmapFont::load(std::string_view file) {
    static auto* fonts = new std::map<std::string, BitmapFont>;
    const auto [entry, isNew] = fonts->try_emplace(std::string(file));
    BitmapFont& font = entry->second;
    // A failed load is kept too, so its error is logged once.
    if (!isNew) return font;

    font.file = file;
    std::istringstream lines(Files::read(file).value_or(""));
    for (std::string line; std::getline(lines, line);) readLine(font, line);
    if (font.pageFile.empty()) log::error("bitmap font {} is missing or damaged", file);
    return font;
}

}  // namespace engine
