// libFuzzer target: every input is a BVP file of one family that reads one, read by that
// family's BVP reader into the die of its small fuzz device (tests/fuzz/bvp_families.txt; the
// build makes one target per row, FABGEN_FUZZ_DEVICE names its device). As for the RBA
// targets, the die is built once and put back after each input, and a crash, a sanitizer
// finding, an exception that leaves the plug-in, or a tracked object left behind is a
// finding; reports are allowed. tools/run_fuzz.sh builds and runs the targets.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_line_mutator.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  return fabgen_fuzz::mutate(data, size, max_size, seed);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  fabgen_fuzz::build_kept_die("fuzz_read_bvp", FABGEN_FUZZ_DEVICE);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fabgen_fuzz::check_result("fuzz_read_bvp", fabgen_fuzz::kept_die().read(reinterpret_cast<const char*>(data), size,
                                                                          nullptr, FABGEN_FUZZ_INPUT::BVP));
  return 0;
}
