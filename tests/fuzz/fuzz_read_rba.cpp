// libFuzzer target: every input is an RBA file of one family, read through the die of that
// family's small fuzz device (tests/fuzz/families.txt; the build makes one target per row,
// FABGEN_FUZZ_DEVICE names its device). The device is read and the die built once; after
// each input the die is put back as it was built (FABGEN_FUZZ_KEPT_DIE). A crash, a
// sanitizer finding, an exception that leaves the plug-in, or a tracked object left behind
// is a finding; reports are allowed (a malformed file is reported, not fatal).
// tools/run_fuzz.sh builds and runs the targets. The mutator: fuzz_line_mutator.h.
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
  fabgen_fuzz::build_kept_die("fuzz_read_rba", FABGEN_FUZZ_DEVICE);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fabgen_fuzz::check_result("fuzz_read_rba", fabgen_fuzz::kept_die().read(reinterpret_cast<const char*>(data), size));
  return 0;
}
