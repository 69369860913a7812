/*
 * Reads a packed table file: a 24-byte header, the column description, the records and the text
 * pool, in that order. Load empties the table first, and parse checks everything through local
 * views before it fills the members, so a refused file leaves nothing behind. A nonzero record
 * size is what marks the table as loaded.
 */
#include "state/config/CTableDataBase.h"

#include <cstring>
#include <limits>
#include <optional>

#include "engine/core/Numbers.h"
#include "engine/io/Files.h"

namespace table {
namespace {

constexpr std::string_view kMagic = "tblx";
constexpr std::uint32_t kFormatStamp = 20090519;
constexpr std::uint32_t kUtf8CodePage = 65001;

struct FileHeader {
    char magic[4];
    std::uint32_t stamp;
    std::uint32_t codePage;
    std::uint32_t descriptionSize;
    std::uint32_t recordsSize;
    std::uint32_t poolSize;

    bool describes(std::size_t fileSize) const {
        // The sum is taken in 64 bits, so large sizes cannot wrap round to the real file length.
        // The substr calls in parse rely on this check to stay in range.
        return std::string_view(magic, sizeof magic) == kMagic && stamp == kFormatStamp && codePage == kUtf8CodePage &&
               fileSize == std::uint64_t{sizeof(FileHeader)} + descriptionSize + recordsSize + poolSize;
    }
};
static_assert(sizeof(FileHeader) == 24);

/// Takes one column off the description and gives its width in bytes.
std::optional<int> takeColumn(std::string_view& description) {
    constexpr std::pair<std::string_view, int> kWidths[] = {{"|", 0}, {"Bb", 1}, {"Ss", 2}, {"Iifv", 4}, {"Lld", 8}};
    const char symbol = description.front();
    description.remove_prefix(1);
    // After an 'x' the description itself gives the width, as in "x16".
    if (symbol == 'x') return engine::takeNumber<int>(description);
    for (const auto& [symbols, width] : kWidths) {
        if (symbols.find(symbol) != std::string_view::npos) return width;
    }
    return std::nullopt;
}

bool textsLieInPool(std::string_view records, int recordSize, std::span<const int> textColumns, std::size_t poolSize) {
    // Needs a record area that is a whole number of records, which parse checks first. The offset
    // is copied out with memcpy because a text column may lie at any alignment.
    for (; !records.empty(); records.remove_prefix(recordSize)) {
        for (int column : textColumns) {
            std::uint32_t offset;
            std::memcpy(&offset, records.data() + column, sizeof offset);
            if (offset >= poolSize) return false;
        }
    }
    return true;
}

}  // namespace

// Adds up the widths and notes where each 'v' column starts before counting it. "Iv|S" gives 4 + 4
// + 0 + 2 = 10, with a text at offset 4.
int detail::ParseDescribeSymbol(std::string_view description, std::vector<int>& textColumns) {
    textColumns.clear();
    int size = 0;
    while (!description.empty()) {
        if (description.front() == 'v') textColumns.push_back(size);
        const auto width = takeColumn(description);
        // Comparing with the room that is left, instead of adding first, keeps `size` from
        // overflowing.
        if (!width || *width < 0 || *width > std::numeric_limits<int>::max() - size) return -1;
        size += *width;
    }
    return size;
}

bool CTableDataBase::Load(std::string_view file) {
    UnLoad();
    const auto contents = engine::Files::read(file);
    return contents && parse(*contents);
}

void CTableDataBase::UnLoad() {
    m_recordSize = 0;
    m_records.clear();
    m_pool.clear();
}

std::string_view CTableDataBase::text(std::uint32_t offset) const {
    // A text runs to its next zero byte; the terminator of m_pool ends the last one even if the
    // file has none there.
    return offset < m_pool.size() ? m_pool.c_str() + offset : "";
}

bool CTableDataBase::parse(std::string_view file) {
    FileHeader header;
    if (file.size() <= sizeof header) return false;
    std::memcpy(&header, file.data(), sizeof header);
    if (!header.describes(file.size())) return false;

    const std::string_view description = file.substr(sizeof header, header.descriptionSize);
    const std::string_view records = file.substr(sizeof header + description.size(), header.recordsSize);
    const std::string_view pool = file.substr(file.size() - header.poolSize);

    std::vector<int> textColumns;
    const int recordSize = detail::ParseDescribeSymbol(description, textColumns);
    // The test for zero has to come first, since an empty description gives size 0 and the
    // remainder would divide by it.
    if (recordSize <= 0 || records.size() % recordSize != 0) return false;
    if (m_requiredRecordSize != 0 && recordSize != m_requiredRecordSize) return false;
    // Without a pool the offsets go unchecked, as text() then answers each of them with an empty
    // string.
    if (!pool.empty() && !textsLieInPool(records, recordSize, textColumns, pool.size())) return false;

    m_recordSize = recordSize;
    m_records = records;
    m_pool = pool;
    return true;
}

}  // namespace table
