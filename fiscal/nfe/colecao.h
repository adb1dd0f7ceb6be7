// The owning ordered list under every list of the NF-e model. Items are values: copying a
// list copies every item deep, and an item's place in memory stays put while items are added.
#pragma once

#include <deque>
#include <stdexcept>

template <typename T>
class TColecao {
public:
    T& New() { return m_itens.emplace_back(); }
    T& Add() { return New(); }
    // Throws std::out_of_range outside 0..Count()-1.
    T& Items(int i) { return m_itens.at(std::size_t(checado(i))); }
    const T& Items(int i) const { return m_itens.at(std::size_t(checado(i))); }
    void setItems(int i, const T& item) { m_itens.at(std::size_t(checado(i))) = item; }
    int Count() const { return int(m_itens.size()); }
    void Clear() { m_itens.clear(); }
    void Assign(const TColecao& outra) { m_itens = outra.m_itens; }

    T& operator[](int i) { return Items(i); }
    const T& operator[](int i) const { return Items(i); }
    auto begin() { return m_itens.begin(); }
    auto end() { return m_itens.end(); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    static int checado(int i)
    {
        if (i < 0)
            throw std::out_of_range("list index out of range");
        return i;
    }
    std::deque<T> m_itens;
};
