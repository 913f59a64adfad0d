#include "common/states.h"

namespace zelt {
namespace {

constexpr State kStates[] = {{"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53},
                             {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15},
                             {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22}, {"RJ", 33}, {"RN", 24}, {"RS", 43},
                             {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17}};

}  // namespace

std::span<const State> States() { return kStates; }

std::string CodigoUFParaUF(int codigo) {
  for (const State& state : kStates) {
    if (state.code == codigo) return std::string(state.uf);
  }
  return codigo == 90 || codigo == 91 ? "DF" : "";
}

int UFParaCodigoUF(std::string_view uf) {
  for (const State& state : kStates) {
    if (state.uf == uf) return state.code;
  }
  return 0;
}

}  // namespace zelt
