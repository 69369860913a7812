// A packed table file: records of one size, described column by column, and a pool of texts.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace table {

namespace detail {

/// The record size of a column description, or -1 when it is invalid. `textColumns` gets the offsets of the texts.
int ParseDescribeSymbol(std::string_view description, std::vector<int>& textColumns);

}  // namespace detail

class CTableDataBase {
public:
    /// With a `recordSize`, a file whose records have another is refused.
    explicit CTableDataBase(int recordSize = 0) : m_requiredRecordSize(recordSize) {}

    /// Any failure leaves the table empty.
    bool Load(std::string_view file);
    void UnLoad();

    bool isLoaded() const { return m_recordSize != 0; }
    int recordSize() const { return m_recordSize; }
    int count() const { return isLoaded() ? static_cast<int>(m_records.size()) / m_recordSize : 0; }
    /// The text that the value of a text column stands for; empty when the table has no pool.
    std::string_view text(std::uint32_t offset) const;

protected:
    const char* recordData() const { return m_records.data(); }

private:
    bool parse(std::string_view file);

    int m_requiredRecordSize;
    int m_recordSize = 0;
    std::string m_records;
    std::string m_pool;
};

/// A table whose records are the packed structure `Record`.
template <class Record>
class CTableBase : public CTableDataBase {
    static_assert(alignof(Record) == 1);

public:
    CTableBase() : CTableDataBase(sizeof(Record)) {}

    std::span<const Record> records() const {
        return {reinterpret_cast<const Record*>(recordData()), static_cast<std::size_t>(count())};
    }
};

}  // namespace table
