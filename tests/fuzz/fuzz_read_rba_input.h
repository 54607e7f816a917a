// One RBA input read through a fresh die of a VESKA device, as the host does it: load the
// device, ask the plug-in for the builder, build_asmdb, read_rba, delete the builder, then
// the die and the device. Shared by the fuzz target and by the test that replays the
// inputs it found, so both take exactly the same path.
#ifndef FABGEN_FUZZ_READ_RBA_INPUT_H
#define FABGEN_FUZZ_READ_RBA_INPUT_H

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

#include "asmdb_export.h"
#include "fabgen_device.h"
#include "fabgen_rba_file.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"

// What one read left behind.
struct FABGEN_FUZZ_RESULT {
  bool ran = false;                 // the device loaded, the builder and the die were made
  std::string error;                // why not, when it did not run
  std::size_t reports = 0;          // internal-error reports of the run (allowed: a bad file is reported)
  std::size_t leftover_plugin = 0;  // plug-in objects still tracked afterwards (must be 0)
  std::size_t leftover_total = 0;   // tracked objects of any module still live afterwards (must be 0)
};

inline bool fabgen_fuzz_read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return !in.bad();
}

// Quiet for a long run: no report echoed, no progress log written or kept.
inline void fabgen_fuzz_silence_host() {
  MSG_INTERNAL_ERROR::set_echo_to_stderr(false);
  CERR.set_echo(false);
  CERR.set_capture(false);
  CERR.clear_captured();
}

// Reads `rba_text` through a fresh die of the device described by `device_text` (JSON).
// The reports of the run are cleared afterwards, so memory stays bounded over millions of
// inputs. Whatever the plug-in made is deleted before the counts are taken.
inline FABGEN_FUZZ_RESULT fabgen_fuzz_read_rba(const std::string& device_text, const char* rba_data,
                                               std::size_t rba_size) {
  FABGEN_FUZZ_RESULT result;
  const std::size_t plugin_before = mem_get_live_count("FABGEN3");
  const std::size_t total_before = mem_get_live_count();
  MSG_INTERNAL_ERROR::clear_reports();
  {
    FABGEN_DEVICE device;
    if (!fabgen_load_device_text(device_text, "device.json", device, result.error)) return result;
    FABGEN_UNIFIED_BUILDER* builder =
        fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
    if (builder == nullptr) {
      result.error = "the plug-in made no builder";
    } else {
      ASMDB_DIE* die = builder->build_asmdb(&device.basic_info);
      if (die == nullptr) {
        result.error = "the builder made no die";
      } else {
        FABGEN_RBA_FILE file;
        file.open_text(std::string(rba_data, rba_size), "fuzz.rba");
        builder->read_rba(file, die);
        result.ran = true;
      }
      // The builder goes first: its destructor may still use the die's device data.
      mem_delete_object(builder);
      mem_delete_object(die);
    }
  }
  fabgen_reset_num_associated_lablines();
  result.reports = MSG_INTERNAL_ERROR::get_report_count();
  MSG_INTERNAL_ERROR::clear_reports();
  const std::size_t plugin_after = mem_get_live_count("FABGEN3");
  const std::size_t total_after = mem_get_live_count();
  result.leftover_plugin = plugin_after > plugin_before ? plugin_after - plugin_before : 0;
  result.leftover_total = total_after > total_before ? total_after - total_before : 0;
  return result;
}

#endif  // FABGEN_FUZZ_READ_RBA_INPUT_H
