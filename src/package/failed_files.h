#pragma once
#include <string>
#include <utility>
#include <vector>

#include "interfaces/failure.h"

namespace typloom::package {

// Why packaged files could not be extracted, by name (the scan lets no name stand twice); a
// handful at most, so kept in a list.
class FailedFiles {
public:
    void Note(const std::string& name, const Failure& failure) { items_.emplace_back(name, failure); }
    const Failure* Find(const std::string& name) const {
        for (const auto& item : items_)
            if (item.first == name) return &item.second;
        return nullptr;
    }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<std::pair<std::string, Failure>> items_;
};

}  // namespace typloom::package
