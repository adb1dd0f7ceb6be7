// A bank's code tables (occurrence codes, commands, reason texts): constant arrays of pairs,
// looked up by their first member. Each bank writes only the rows; one search serves them all.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <type_traits>

namespace Cnab {

template <class Key, class Value>
struct Code {
    Key key;
    Value value;
};

// The value of the first row with the key, or nothing. Texts stored as UTF-16 or Latin-1
// literals come back as QString.
template <class Key, class Value, std::size_t N>
auto lookup(const Code<Key, Value> (&table)[N], std::type_identity_t<Key> key)
{
    using Result = std::conditional_t<std::is_pointer_v<Value>, QString, Value>;
    for (const Code<Key, Value>& row : table) {
        if (row.key != key)
            continue;
        if constexpr (std::is_same_v<Value, const char16_t*>)
            return std::optional<Result>(QString::fromUtf16(row.value));
        else if constexpr (std::is_same_v<Value, const char*>)
            return std::optional<Result>(QString(QLatin1String(row.value)));
        else
            return std::optional<Result>(row.value);
    }
    return std::optional<Result>();
}

// The key of the first row holding the value (a table read the other way), or nothing.
template <class Key, class Value, std::size_t N>
std::optional<Key> reverseLookup(const Code<Key, Value> (&table)[N], std::type_identity_t<Value> value)
{
    for (const Code<Key, Value>& row : table) {
        if (row.value == value)
            return row.key;
    }
    return std::nullopt;
}

}  // namespace Cnab
