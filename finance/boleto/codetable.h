// A bank's code tables (occurrence codes, commands, reason texts): constant arrays of pairs,
// looked up by their first member. Each bank writes only the rows; one search serves them all.
#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>

namespace Cnab {

template <class Key, class Value>
struct Code {
    Key key;
    Value value;
};

namespace detail {

// A row's value as lookup gives it: texts stored as UTF-16 or Latin-1 literals become QString.
template <class Value>
auto answer(const Value* value)
{
    using Result = std::conditional_t<std::is_pointer_v<Value>, QString, Value>;
    if (!value)
        return std::optional<Result>();
    if constexpr (std::is_same_v<Value, const char16_t*>)
        return std::optional<Result>(QString::fromUtf16(*value));
    else if constexpr (std::is_same_v<Value, const char*>)
        return std::optional<Result>(QString(QLatin1String(*value)));
    else
        return std::optional<Result>(*value);
}

}  // namespace detail

// The value of the first row with the key, or nothing. Texts stored as UTF-16 or Latin-1
// literals come back as QString.
template <class Key, class Value, std::size_t N>
auto lookup(const Code<Key, Value> (&table)[N], std::type_identity_t<Key> key)
{
    for (const Code<Key, Value>& row : table) {
        if (row.key == key)
            return detail::answer(&row.value);
    }
    return detail::answer<Value>(nullptr);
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

// A table told by its differences from another (several banks share one table and each states
// only the rows it changes): its own rows replace the base's rows of the same key or add new
// keys, and the dropped keys leave the base's rows out. Own rows are searched first.
template <class Key, class Value>
struct Changes {
    std::span<const Code<Key, Value>> base;
    std::span<const Code<Key, Value>> rows = {};
    std::span<const Key> dropped = {};

    // The first row, own rows first, for which `pred(row)` holds; null when none does.
    template <class Pred>
    const Code<Key, Value>* findIf(Pred pred) const
    {
        for (const Code<Key, Value>& row : rows) {
            if (pred(row))
                return &row;
        }
        for (const Code<Key, Value>& row : base) {
            if (pred(row) && !replaced(row.key))
                return &row;
        }
        return nullptr;
    }
    const Code<Key, Value>* find(const Key& key) const
    {
        return findIf([&](const Code<Key, Value>& row) { return row.key == key; });
    }

private:
    bool replaced(const Key& key) const
    {
        return std::find(dropped.begin(), dropped.end(), key) != dropped.end()
            || std::any_of(rows.begin(), rows.end(), [&](const Code<Key, Value>& r) { return r.key == key; });
    }
};

template <class Key, class Value>
auto lookup(const Changes<Key, Value>& table, std::type_identity_t<Key> key)
{
    const Code<Key, Value>* row = table.find(key);
    return detail::answer(row ? &row->value : nullptr);
}

template <class Key, class Value>
std::optional<Key> reverseLookup(const Changes<Key, Value>& table, std::type_identity_t<Value> value)
{
    const Code<Key, Value>* row = table.findIf([&](const Code<Key, Value>& r) { return r.value == value; });
    return row ? std::optional<Key>(row->key) : std::nullopt;
}

}  // namespace Cnab
