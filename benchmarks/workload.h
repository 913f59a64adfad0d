// What the benchmarks work on: NFC-e filled through the exported functions of the built library.
#pragma once

#include <benchmark/benchmark.h>

#include "support/host/till.h"

namespace zelt {

class Workload {
 public:
  Workload() { current_ = this; }  // main has the only one
  static Workload& Current() { return *current_; }

  // Inicializar and the setters, under a new number.
  void FillSale(int items);
  // The texts of such a sale, as Gerar writes it and as Assinar stores it.
  std::string GeneratedXml(int items);
  std::string SignedXml(int items);

  test::Till till;

 private:
  static inline Workload* current_ = nullptr;
  int last_number_ = 0;
};

// Every benchmark's argument is the number of items, but those of answers.cpp.
inline int Items(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

}  // namespace zelt
