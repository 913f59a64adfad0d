// The lines that wait in the POS printer to be printed. An entry may itself hold line breaks.
#pragma once

#include <functional>
#include <utility>

#include "common/strings.h"

namespace zelt {

class PrintBuffer {
 public:
  // `on_growth` runs after lines were added, and may take them.
  explicit PrintBuffer(std::function<void()> on_growth) : on_growth_(std::move(on_growth)) {}

  const Strings& Lines() const { return lines_; }
  int Count() const { return static_cast<int>(lines_.size()); }

  void Add(std::string line) {
    lines_.push_back(std::move(line));
    on_growth_();
  }

  void AddStrings(const Strings& lines) {
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    on_growth_();
  }

  void Clear() { lines_.clear(); }
  Strings Take() { return std::exchange(lines_, {}); }

 private:
  Strings lines_;
  std::function<void()> on_growth_;
};

}  // namespace zelt
