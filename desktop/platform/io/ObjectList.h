// Owned object list with checked indices.
//
// The list owns every object put into it: deleting an entry or destroying the
// list frees the objects. Every indexed access checks the index first and
// raises EListError for an index outside the list, before anything changes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Exceptions.h"

namespace korvane {

// Message of the list's index error: "List index out of bounds (<index>)".
std::u16string ListIndexErrorMessage(long long index);

template <typename T>
class TObjectList {
 public:
  TObjectList() = default;
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;
  TObjectList(TObjectList&&) noexcept = default;
  TObjectList& operator=(TObjectList&&) noexcept = default;

  int Count() const { return static_cast<int>(fItems.size()); }

  T& Get(int index) const {
    CheckIndex(index);
    return *fItems[static_cast<std::size_t>(index)];
  }

  // Appends the object and returns it; the list owns it from now on.
  T& Add(std::unique_ptr<T> item) {
    T& ref = *item;
    fItems.push_back(std::move(item));
    return ref;
  }

  // Frees the object at index and removes it from the list.
  void Delete(int index) {
    CheckIndex(index);
    fItems.erase(fItems.begin() + index);
  }

  void Clear() { fItems.clear(); }

  void Swap(TObjectList& other) noexcept { fItems.swap(other.fItems); }

  void CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError(ListIndexErrorMessage(index));
  }

 private:
  std::vector<std::unique_ptr<T>> fItems;
};

}  // namespace korvane
