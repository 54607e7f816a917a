// Reads RBA inputs through the kept die of a device, as the fuzz targets do, but without
// libFuzzer: for profiling what one input costs, e.g.
//   fuzz_rba_replay examples/sorvik_small.json 5 build-asan/fuzz-run/sorvik/corpus/*
// reads every input 5 times and prints the inputs read and the die's rebuilds. Exits 1 when
// an input left tracked objects behind or the die could not be built again. The fuzz build
// makes it (build-asan/tests/fuzz/); a build without sanitizers gives the clearer profile
// (under callgrind, say), compiled against the plain build's libraries:
//   g++ -std=c++17 -O2 -g -Idb/h -Idb/host -Itests tests/fuzz/fuzz_rba_replay.cpp -o replay
//     build/db/fabgen3/libfabgen3_static.a -Lbuild/db/host -lfabgen_host -Wl,-rpath,build/db/host
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_read_rba_input.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fuzz_rba_replay DEVICE.json ROUNDS INPUT...\n");
    return 2;
  }
  fabgen_fuzz_silence_host();
  std::string device;
  if (!fabgen_fuzz_read_file(argv[1], device)) {
    std::fprintf(stderr, "fuzz_rba_replay: cannot read %s\n", argv[1]);
    return 2;
  }
  const int rounds = std::atoi(argv[2]);
  std::vector<std::string> inputs;
  for (int i = 3; i < argc; ++i) {
    std::string text;
    if (!fabgen_fuzz_read_file(argv[i], text)) {
      std::fprintf(stderr, "fuzz_rba_replay: cannot read %s\n", argv[i]);
      return 2;
    }
    inputs.push_back(std::move(text));
  }
  FABGEN_FUZZ_KEPT_DIE kept;
  std::string error;
  if (!kept.build(device, error)) {
    std::fprintf(stderr, "fuzz_rba_replay: %s: %s\n", argv[1], error.c_str());
    return 2;
  }
  std::size_t reads = 0;
  for (int r = 0; r < rounds; ++r) {
    for (const std::string& input : inputs) {
      const FABGEN_FUZZ_RESULT result = kept.read(input.data(), input.size());
      ++reads;
      if (!result.ran || result.leftover_plugin != 0 || result.leftover_total != 0) {
        std::fprintf(stderr, "fuzz_rba_replay: input %zu: %s (%zu objects left behind)\n", reads - 1,
                     result.ran ? "read" : result.error.c_str(), result.leftover_total);
        return 1;
      }
    }
  }
  std::printf("%zu inputs read, %zu rebuilds\n", reads, kept.rebuilds());
  return 0;
}
