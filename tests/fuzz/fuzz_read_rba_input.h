// One RBA input read through a die of a device, as the host does it: load the device, ask
// the plug-in for the builder, build_asmdb, read_rba. Shared by the fuzz targets and by the
// test that replays the inputs they found, so both take exactly the same path.
//
// Two ways: fabgen_fuzz_read_rba makes everything afresh for the one input and deletes it
// all afterwards (slow: the die of a family has thousands of objects); FABGEN_FUZZ_KEPT_DIE
// builds the device, builder and die once and after each input puts the die back as it was
// built (ASMDB_DIE_CHECKPOINT), which gives the same die for every input at a small part of
// the cost. The fuzz targets use the kept die; the test checks that it reads every input
// exactly as a fresh die does.
//
// The input is an RBA file, or a BVP file for the families that read one
// (FABGEN_FUZZ_INPUT::BVP): then only the BVP reader runs, on the die as built.
#ifndef FABGEN_FUZZ_READ_RBA_INPUT_H
#define FABGEN_FUZZ_READ_RBA_INPUT_H

#include <cstddef>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "asmdb_checkpoint.h"
#include "asmdb_export.h"
#include "fabgen_device.h"
#include "fabgen_die_json.h"
#include "fabgen_rba_file.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"

// Which reader an input goes to.
enum class FABGEN_FUZZ_INPUT { RBA, BVP };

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

// Reads the input through `file`, whose text goes through `text`: both may be kept from one
// input to the next, so that their buffers are allocated once (libFuzzer runs an input again,
// looking for a leak, whenever it allocated more than it freed).
inline void fabgen_fuzz_read_into(FABGEN_UNIFIED_BUILDER* builder, ASMDB_DIE* die, const char* rba_data,
                                  std::size_t rba_size, std::string& text, FABGEN_RBA_FILE& file) {
  text.assign(rba_data, rba_size);
  file.open_text(text, "fuzz.rba");
  builder->read_rba(file, die);
}

inline void fabgen_fuzz_read_into(FABGEN_UNIFIED_BUILDER* builder, ASMDB_DIE* die, const char* rba_data,
                                  std::size_t rba_size) {
  std::string text;
  FABGEN_RBA_FILE file;
  fabgen_fuzz_read_into(builder, die, rba_data, rba_size, text, file);
}

// Reads the input with the reader of its kind (the BVP reader alone for a BVP input).
inline void fabgen_fuzz_read_input_into(FABGEN_FUZZ_INPUT kind, FABGEN_UNIFIED_BUILDER* builder, ASMDB_DIE* die,
                                        const char* data, std::size_t size, std::string& text, FABGEN_RBA_FILE& file) {
  if (kind == FABGEN_FUZZ_INPUT::RBA) {
    fabgen_fuzz_read_into(builder, die, data, size, text, file);
    return;
  }
  text.assign(data, size);
  file.open_text(text, "fuzz.bvp");
  builder->read_bvp(file, die);
}

// The die as JSON with the reports of the run (the log is left out: the fuzz runs keep none).
inline std::string fabgen_fuzz_die_json(const ASMDB_DIE& die, const ASMDB_DIRT* dirt) {
  return fabgen_die_to_json(die, dirt, MSG_INTERNAL_ERROR::get_reports(), {});
}

// Reads `rba_text` through a fresh die of the device described by `device_text` (JSON).
// The reports of the run are cleared afterwards, so memory stays bounded over millions of
// inputs. Whatever the plug-in made is deleted before the counts are taken. With `json`,
// the die as JSON after reading (with the run's reports).
inline FABGEN_FUZZ_RESULT fabgen_fuzz_read_rba(const std::string& device_text, const char* rba_data,
                                               std::size_t rba_size, std::string* json = nullptr,
                                               FABGEN_FUZZ_INPUT kind = FABGEN_FUZZ_INPUT::RBA) {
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
        std::string text;
        FABGEN_RBA_FILE file;
        fabgen_fuzz_read_input_into(kind, builder, die, rba_data, rba_size, text, file);
        result.ran = true;
        if (json != nullptr) *json = fabgen_fuzz_die_json(*die, device.dirt);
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

// A device, its builder and its die, built once and put back after every input. Reading
// into it answers what fabgen_fuzz_read_rba answers for the same input; when an input
// changed the die's make-up (so that it cannot be put back), the next input gets a newly
// built one.
class FABGEN_FUZZ_KEPT_DIE {
 public:
  FABGEN_FUZZ_KEPT_DIE() = default;
  ~FABGEN_FUZZ_KEPT_DIE() { release(); }
  FABGEN_FUZZ_KEPT_DIE(const FABGEN_FUZZ_KEPT_DIE&) = delete;
  FABGEN_FUZZ_KEPT_DIE& operator=(const FABGEN_FUZZ_KEPT_DIE&) = delete;

  // Builds the die of the device described by `device_text` (JSON); false with `error`
  // when it cannot.
  bool build(const std::string& device_text, std::string& error) {
    release();
    m_device_text = device_text;
    m_plugin_before = mem_get_live_count("FABGEN3");
    m_total_before = mem_get_live_count();
    m_device = std::make_unique<FABGEN_DEVICE>();
    if (!fabgen_load_device_text(device_text, "device.json", *m_device, error)) return false;
    m_builder =
        fabgen3_generate_builder(&m_device->basic_info, &m_device->die_info, &m_device->pad_info, m_device->dirt);
    if (m_builder == nullptr) {
      error = "the plug-in made no builder";
      return false;
    }
    m_die = m_builder->build_asmdb(&m_device->basic_info);
    if (m_die == nullptr) {
      error = "the builder made no die";
      return false;
    }
    m_checkpoint = std::make_unique<ASMDB_DIE_CHECKPOINT>(*m_die, m_device->dirt);
    m_plugin_built = mem_get_live_count("FABGEN3");
    m_total_built = mem_get_live_count();
    return true;
  }

  // Reads one input and puts the die back. With `json`, the die as JSON after reading.
  FABGEN_FUZZ_RESULT read(const char* rba_data, std::size_t rba_size, std::string* json = nullptr,
                          FABGEN_FUZZ_INPUT kind = FABGEN_FUZZ_INPUT::RBA) {
    FABGEN_FUZZ_RESULT result;
    MSG_INTERNAL_ERROR::clear_reports();
    if (m_die == nullptr && !build(m_device_text, result.error)) return result;
    fabgen_fuzz_read_input_into(kind, m_builder, m_die, rba_data, rba_size, m_text, m_file);
    result.ran = true;
    if (json != nullptr) *json = fabgen_fuzz_die_json(*m_die, m_device->dirt);
    result.reports = MSG_INTERNAL_ERROR::get_report_count();
    MSG_INTERNAL_ERROR::clear_reports();
    if (!m_checkpoint->restore()) {
      // Everything goes, and the counts must come back to where they were before it was built.
      ++m_rebuilds;
      release();
      count_leftovers(result, m_plugin_before, m_total_before);
      return result;
    }
    count_leftovers(result, m_plugin_built, m_total_built);
    return result;
  }

  // How many inputs changed the die's make-up, so that it was built anew.
  std::size_t rebuilds() const { return m_rebuilds; }

 private:
  static void count_leftovers(FABGEN_FUZZ_RESULT& result, std::size_t plugin, std::size_t total) {
    const std::size_t plugin_now = mem_get_live_count("FABGEN3");
    const std::size_t total_now = mem_get_live_count();
    result.leftover_plugin = plugin_now > plugin ? plugin_now - plugin : 0;
    result.leftover_total = total_now > total ? total_now - total : 0;
  }

  void release() {
    m_checkpoint.reset();
    // The builder goes first: its destructor may still use the die's device data.
    mem_delete_object(m_builder);
    m_builder = nullptr;
    mem_delete_object(m_die);
    m_die = nullptr;
    m_device.reset();
  }

  std::string m_device_text;
  std::unique_ptr<FABGEN_DEVICE> m_device;
  FABGEN_UNIFIED_BUILDER* m_builder = nullptr;
  ASMDB_DIE* m_die = nullptr;
  std::unique_ptr<ASMDB_DIE_CHECKPOINT> m_checkpoint;
  std::string m_text;                                   // the input's text, kept warm
  FABGEN_RBA_FILE m_file;                               // read from m_text, kept warm
  std::size_t m_plugin_before = 0, m_total_before = 0;  // live before the die was built
  std::size_t m_plugin_built = 0, m_total_built = 0;    // live once it was built
  std::size_t m_rebuilds = 0;
};

#endif  // FABGEN_FUZZ_READ_RBA_INPUT_H
