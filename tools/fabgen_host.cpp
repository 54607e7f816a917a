// fabgen_host: the command-line host. Loads the plug-in, builds the device from its JSON
// description, asks the plug-in for the family builder, lets it build the die and read the
// RBA (and BVP) file, and writes the die as JSON.
//
// Exit status: 0 when the run made no internal-error report, 1 when it made any, 2 when it
// could not run (bad arguments, unreadable or invalid input, plug-in not loadable, no
// builder for the device).
#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "asmdb_export.h"
#include "fabgen_device.h"
#include "fabgen_die_json.h"
#include "fabgen_rba_file.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"

#ifndef FABGEN_DEFAULT_PLUGIN
#define FABGEN_DEFAULT_PLUGIN "libfabgen3.so"
#endif

namespace {

constexpr int EXIT_CLEAN = 0;
constexpr int EXIT_REPORTS = 1;
constexpr int EXIT_CANNOT_RUN = 2;

const char* const USAGE =
    "usage: fabgen_host --device DEVICE.json --rba FILE.rba [--bvp FILE.bvp] [--out DIE.json]\n"
    "                   [--plugin PATH] [--quiet]\n"
    "  --device  device description (JSON)\n"
    "  --rba     RBA file of the device's family\n"
    "  --bvp     BVP file (families that read one)\n"
    "  --out     write the finished die as JSON to this file\n"
    "  --plugin  the plug-in library (default: " FABGEN_DEFAULT_PLUGIN
    ")\n"
    "  --quiet   no progress log (reports and the summary are still printed)\n"
    "exit status: 0 no internal-error report, 1 reports were made, 2 could not run\n";

struct OPTIONS {
  std::string device;
  std::string rba;
  std::string bvp;
  std::string out;
  std::string plugin;
  bool quiet = false;
};

int usage_error(const std::string& message) {
  std::cerr << "fabgen_host: " << message << "\n" << USAGE;
  return EXIT_CANNOT_RUN;
}

int cannot_run(const std::string& message) {
  std::cerr << "fabgen_host: " << message << "\n";
  return EXIT_CANNOT_RUN;
}

// Answers -1 when the options are good, else the exit status (usage printed).
int parse_options(int argc, char** argv, OPTIONS& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << USAGE;
      return EXIT_CLEAN;
    }
    if (arg == "--quiet") {
      options.quiet = true;
      continue;
    }
    std::string* target = nullptr;
    if (arg == "--device") {
      target = &options.device;
    } else if (arg == "--rba") {
      target = &options.rba;
    } else if (arg == "--bvp") {
      target = &options.bvp;
    } else if (arg == "--out") {
      target = &options.out;
    } else if (arg == "--plugin") {
      target = &options.plugin;
    } else {
      return usage_error("unknown argument '" + arg + "'");
    }
    if (!target->empty()) return usage_error(arg + " given twice");
    if (i + 1 >= argc || argv[i + 1][0] == '\0') return usage_error(arg + " needs a file name");
    *target = argv[++i];
  }
  if (options.device.empty()) return usage_error("--device is required");
  if (options.rba.empty()) return usage_error("--rba is required");
  if (options.plugin.empty()) options.plugin = FABGEN_DEFAULT_PLUGIN;
  return -1;
}

// The plug-in library, closed when the run is over (after everything it made is gone).
class PLUGIN {
 public:
  ~PLUGIN() {
    if (m_handle != nullptr) dlclose(m_handle);
  }
  bool load(const std::string& path, std::string& error) {
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
      const char* why = dlerror();
      error = "cannot load the plug-in " + path + ": " + (why != nullptr ? why : "unknown error");
      return false;
    }
    dlerror();
    void* symbol = dlsym(m_handle, "fabgen3_generate_builder");
    if (symbol == nullptr) {
      error = "the plug-in " + path + " does not export fabgen3_generate_builder";
      return false;
    }
    m_entry = reinterpret_cast<FABGEN3_GENERATE_BUILDER_FN>(symbol);
    return true;
  }
  FABGEN3_GENERATE_BUILDER_FN entry() const { return m_entry; }

 private:
  void* m_handle = nullptr;
  FABGEN3_GENERATE_BUILDER_FN m_entry = nullptr;
};

// Owners of what the plug-in hands over; the builder goes before the die.
struct BUILDER_GUARD {
  FABGEN_UNIFIED_BUILDER* builder = nullptr;
  ~BUILDER_GUARD() { release(); }
  void release() {
    mem_delete_object(builder);
    builder = nullptr;
  }
};
struct DIE_GUARD {
  ASMDB_DIE* die = nullptr;
  ~DIE_GUARD() { mem_delete_object(die); }
};

void progress(const OPTIONS& options, const std::string& text) {
  if (!options.quiet) std::cerr << "fabgen_host: " << text << "\n";
  std::cerr.flush();  // what came before a step is out before the step starts
}

bool write_text_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return static_cast<bool>(out);
}

int run(const OPTIONS& options) {
  MSG_INTERNAL_ERROR::set_echo_to_stderr(true);
  CERR.set_echo(!options.quiet);
  // The log is kept only for the die file: a long file logs millions of lines.
  CERR.set_capture(!options.out.empty());

  // Everything that can be checked before the plug-in runs is checked first, so a bad
  // input never leaves a half-built die behind.
  // Declared first, so it is closed last: objects that the plug-in made and handed over
  // (information-tree nodes, die objects) may use its code until they are deleted.
  PLUGIN plugin;
  FABGEN_DEVICE device;
  std::string error;
  if (!fabgen_load_device_file(options.device, device, error)) return cannot_run(error);
  progress(options, "device " + options.device + ": family " +
                        std::to_string(static_cast<int>(device.basic_info.get_internal_family_enum())) + ", device " +
                        std::to_string(static_cast<int>(device.basic_info.get_device_enum())));

  FABGEN_RBA_FILE rba;
  if (!rba.open(options.rba)) return cannot_run("cannot read the RBA file " + options.rba);
  FABGEN_RBA_FILE bvp;
  if (!options.bvp.empty() && !bvp.open(options.bvp)) return cannot_run("cannot read the BVP file " + options.bvp);

  if (!plugin.load(options.plugin, error)) return cannot_run(error);
  progress(options, "plug-in " + options.plugin);

  DIE_GUARD die;  // declared first: on an early exit the builder still goes before the die
  BUILDER_GUARD builder;
  builder.builder = plugin.entry()(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
  if (builder.builder == nullptr)
    return cannot_run("the plug-in has no builder for family " +
                      std::to_string(static_cast<int>(device.basic_info.get_internal_family_enum())) + " (device " +
                      options.device + ")");

  if (builder.builder->builder_uses_bvp() && options.bvp.empty())
    return cannot_run("this family reads a BVP file: give it with --bvp");
  if (!builder.builder->builder_uses_bvp() && !options.bvp.empty())
    std::cerr << "fabgen_host: this family reads no BVP file; " << options.bvp << " is ignored\n";

  progress(options, "building the die");
  die.die = builder.builder->build_asmdb(&device.basic_info);
  if (die.die == nullptr) return cannot_run("the builder made no die");

  if (builder.builder->builder_uses_rba()) {
    progress(options, "reading " + options.rba);
    builder.builder->read_rba(rba, die.die);
  }
  if (builder.builder->builder_uses_bvp()) {
    progress(options, "reading " + options.bvp);
    builder.builder->read_bvp(bvp, die.die);
  }
  // The builder's destructor may still add to the information tree: it goes before the
  // die is written.
  builder.release();

  const std::size_t report_count = MSG_INTERNAL_ERROR::get_report_count();
  if (!options.out.empty()) {
    const std::string json =
        fabgen_die_to_json(*die.die, device.dirt, MSG_INTERNAL_ERROR::get_reports(), CERR.get_captured_lines());
    if (!write_text_file(options.out, json)) return cannot_run("cannot write " + options.out);
    progress(options, "die written to " + options.out);
  }
  const std::string summary = fabgen_die_summary(*die.die, report_count);
  std::cerr << summary;
  if (summary.empty() || summary.back() != '\n') std::cerr << "\n";
  return report_count == 0 ? EXIT_CLEAN : EXIT_REPORTS;
}

// Standard error into a file or a pipe is written in blocks: the progress log is thousands of
// short writes, each a system call when the stream is unbuffered. Everything on standard
// error goes through the one stdio stream (std::cerr writes to it), so the order holds; it
// is flushed at each progress step and at exit. On a terminal it stays unbuffered.
void buffer_standard_error() {
  if (isatty(STDERR_FILENO)) return;
  static char buffer[1 << 16];
  if (std::setvbuf(stderr, buffer, _IOFBF, sizeof(buffer)) == 0) std::cerr.unsetf(std::ios_base::unitbuf);
}

// A die of a large device is tens of megabytes of small objects, each page touched first as
// the die is built. Where the system gives transparent huge pages on request, the heap asks for
// them: a page fault per 2 MB instead of one per 4 KB (some 20 000 fewer on a large die, a
// quarter to two fifths of the run where faults are dear, as on virtual machines). The heap's growth is
// reserved ahead in one step (reserved, not resident: only what is used is touched) and
// never given back, so that it stays the one advised region; blocks up to the allocator's
// largest threshold stay in it. Elsewhere this changes nothing but the allocator's
// thresholds.
void prefer_huge_pages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  constexpr int kReserve = 1 << 30;
  constexpr int kLargestInHeap = 32 << 20;  // the allocator refuses a higher mmap threshold
  constexpr std::uintptr_t kHugePage = 2u << 20;
  if (mallopt(M_MMAP_THRESHOLD, kLargestInHeap) != 1 || mallopt(M_TRIM_THRESHOLD, INT_MAX) != 1 ||
      mallopt(M_TOP_PAD, kReserve) != 1)
    return;
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // One growth takes the reserve (volatile: the compiler may not drop the pair).
  void* volatile block = std::malloc(1 << 20);
  std::free(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t from = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (end > from + kHugePage) madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
  // Later growths need no reserve of their own.
  mallopt(M_TOP_PAD, 128 << 10);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  prefer_huge_pages();
  buffer_standard_error();
  OPTIONS options;
  const int status = parse_options(argc, argv, options);
  if (status >= 0) return status;
  try {
    return run(options);
  } catch (const std::exception& e) {
    return cannot_run(std::string("the run stopped on an exception: ") + e.what());
  }
}
