#include "common/replace_each.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zelt {
namespace {

// The parts as one automaton (Aho and Corasick's): a trie whose nodes also know the longest proper suffix of their
// text that is a node, so that the text is read once, byte by byte.
class Automaton {
 public:
  explicit Automaton(std::span<const std::string> parts) {
    nodes_.emplace_back();
    for (const std::string& part : parts) Insert(part);
    Link();
  }

  // Moves on by one byte, and gives the length of the longest part that ends there, 0 for none.
  std::size_t Step(unsigned char byte) {
    int next = Child(state_, byte);
    while (next < 0 && state_ != 0) {
      state_ = nodes_[state_].fallback;
      next = Child(state_, byte);
    }
    state_ = std::max(next, 0);
    return nodes_[state_].longest;
  }

 private:
  struct Node {
    int first_child = -1, next_sibling = -1;
    int fallback = 0;  // the node of the longest proper suffix
    std::size_t longest = 0;
    unsigned char byte = 0;
  };

  // The children are a list of at most 256, so that memory stays linear in the parts.
  int Child(int node, unsigned char byte) const {
    int child = nodes_[node].first_child;
    while (child >= 0 && nodes_[child].byte != byte) child = nodes_[child].next_sibling;
    return child;
  }

  void Insert(const std::string& part) {
    if (part.empty()) return;
    int node = 0;
    for (const char c : part) {
      const auto byte = static_cast<unsigned char>(c);
      int child = Child(node, byte);
      if (child < 0) {
        child = static_cast<int>(nodes_.size());
        nodes_.push_back({.next_sibling = nodes_[node].first_child, .byte = byte});
        nodes_[node].first_child = child;
      }
      node = child;
    }
    nodes_[node].longest = part.size();
  }

  // Breadth first, so that a fallback, being shallower, is complete before it is used.
  void Link() {
    std::vector<int> queue;
    for (int child = nodes_[0].first_child; child >= 0; child = nodes_[child].next_sibling) queue.push_back(child);
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const int node = queue[i];
      for (int child = nodes_[node].first_child; child >= 0; child = nodes_[child].next_sibling) {
        int fallback = nodes_[node].fallback;
        int found = Child(fallback, nodes_[child].byte);
        while (found < 0 && fallback != 0) {
          fallback = nodes_[fallback].fallback;
          found = Child(fallback, nodes_[child].byte);
        }
        nodes_[child].fallback = std::max(found, 0);
        nodes_[child].longest = std::max(nodes_[child].longest, nodes_[nodes_[child].fallback].longest);
        queue.push_back(child);
      }
    }
  }

  std::vector<Node> nodes_;
  int state_ = 0;
};

}  // namespace

std::string ReplaceEach(std::string_view text, std::span<const std::string> parts, std::string_view new_text) {
  Automaton automaton(parts);
  std::vector<std::pair<std::size_t, std::size_t>> runs;  // [from, to), apart from each other
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t length = automaton.Step(static_cast<unsigned char>(text[i]));
    if (length == 0) continue;
    std::size_t from = i + 1 - length;
    // A longer part may reach back over several runs; each run is merged once.
    while (!runs.empty() && runs.back().second >= from) {
      from = std::min(from, runs.back().first);
      runs.pop_back();
    }
    runs.emplace_back(from, i + 1);
  }

  std::string result;
  result.reserve(text.size());
  std::size_t copied = 0;
  for (const auto& [from, to] : runs) {
    result.append(text.substr(copied, from - copied)).append(new_text);
    copied = to;
  }
  return result.append(text.substr(copied));
}

}  // namespace zelt
