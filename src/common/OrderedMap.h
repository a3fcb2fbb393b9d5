// A map that enumerates its entries in the order they were added, for the save maps whose order is
// part of the stored and backed-up form.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

// The backup blob is positional: a reader applies values to its own entries in its own order, so
// every map that feeds it must enumerate in insertion (table row) order, never in hash order.
// Entries live in a deque, so a reference to one stays valid while others are added. The names
// follow the standard containers so callers use it like std::map.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::deque<value_type>::iterator;
    using const_iterator = typename std::deque<value_type>::const_iterator;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return positions.contains(key); }

    // Null when absent.
    Value* find(const Key& key) {
        auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }
    const Value* find(const Key& key) const {
        auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }

    // Adds the entry at the end unless the key is present; returns the entry and whether it was added.
    std::pair<Value&, bool> emplace(const Key& key, Value value) {
        auto found = positions.find(key);
        if (found != positions.end()) {
            return {entries[found->second].second, false};
        }
        positions.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
        return {entries.back().second, true};
    }
    // Adds a default entry at the end when the key is absent.
    Value& operator[](const Key& key) { return emplace(key, Value{}).first; }

    void clear() {
        entries.clear();
        positions.clear();
    }

private:
    std::deque<value_type> entries;
    std::unordered_map<Key, std::size_t> positions;
};
