// The definitions of the fixed code lists: fields, the character positions each field is cut
// from, and the entries. Read by the code-list builder only.
#pragma once

#include <span>

namespace codelists {

// How a field's characters become its value.
enum class Cut {
    Text,          // the characters as they are, blanks included
    PaddedText,    // a column of a fixed layout: the blanks that pad it are not text
    Integer,       // a whole number
    NumberAsText,  // a whole number kept as text without leading zeros
    CommaRate,     // a number with a comma before the decimals, kept as money
};

struct FieldSpec {
    const char* name;
    Cut cut;
    int width;  // characters of a text field; 0 for numbers
    int first;  // position of the first character, counted from 1
    int last;   // position of the last character; 0 runs to the end of the entry
};

struct ListSpec {
    const char* name;  // the dataset's name
    std::span<const FieldSpec> fields;
    std::span<const char* const> entries;  // UTF-8, in row order
};

// Every list, in the order they are built.
std::span<const ListSpec> codeListSpecs();

}  // namespace codelists
