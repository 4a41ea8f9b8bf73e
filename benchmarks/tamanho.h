#pragma once

#include <cstdlib>

namespace zv::bench {

// Whether the program runs on small sizes: ZV_BENCHMARK_PEQUENO set in its
// environment. The test suite runs every benchmark once so, to see that it
// runs to its end; what it measures then says nothing.
inline bool pequeno() {
    static const bool sim = std::getenv("ZV_BENCHMARK_PEQUENO") != nullptr;
    return sim;
}

// A size of the benchmark: `medido` when it measures, `reduzido` when the
// suite only runs it.
inline int tamanho(int medido, int reduzido) {
    return pequeno() ? reduzido : medido;
}

}  // namespace zv::bench
