// Pieces the unit tests share: a fixture that keeps the host quiet and its process-wide
// state clean around each test, owning pointers for tracked host objects, an RBA line
// builder, a parser standing where a block reader starts, and readers of mux values,
// report texts (all, or those of one source file) and files.
#ifndef TEST_SUPPORT_H
#define TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"

// A fixture for code that reports, logs or reads the LAB-line counts. Each test starts with
// no reports, an empty progress log that is captured instead of echoed, and the default
// LAB-line counts; TearDown clears them again and turns the echo back on. A fixture with
// more set-up calls QUIET_HOST_TEST::SetUp() first, one with more tear-down calls
// QUIET_HOST_TEST::TearDown() last.
class QUIET_HOST_TEST : public ::testing::Test {
 protected:
  void SetUp() override {
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.set_echo(false);
    CERR.set_capture(true);
    CERR.clear_captured();
    fabgen_reset_num_associated_lablines();
  }
  void TearDown() override {
    CERR.set_capture(false);
    CERR.clear_captured();
    CERR.set_echo(true);
    fabgen_reset_num_associated_lablines();
    MSG_INTERNAL_ERROR::clear_reports();
  }

  // The progress log captured so far.
  static std::string log() { return CERR.get_captured_text(); }
};

// Gives a tracked host object (made with MEM_NEW) back to the tracker.
struct OBJECT_DELETER {
  template <class X>
  void operator()(X* p) const {
    mem_delete_object(p);
  }
};
template <class X>
using OBJECT_PTR = std::unique_ptr<X, OBJECT_DELETER>;
using DIE_PTR = OBJECT_PTR<ASMDB_DIE>;

// A fixture for a block builder on a device built in code: the builder is pointed at the
// device as its family builder points it; a test makes the die, and the RBA file and the
// parser its reader reads with.
template <class BUILDER>
class BUILDER_TEST : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_builder.m_basic_info = &m_device.basic_info;
    m_builder.m_die_info = &m_device.die_info;
    m_builder.m_dirt = m_device.dirt;
  }

  FABGEN_DEVICE m_device;
  BUILDER m_builder;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// One $CRAM (or $CFF) line at (x, y): the parser's leading fields with the bit address, then
// the reader's tokens.
inline std::string cram(const char* prefix, int x, int y, int address, const std::string& rest) {
  return std::string(prefix) + " 0 0 " + std::to_string(x) + " " + std::to_string(y) + " 0 " + std::to_string(address) +
         " " + rest + "\n";
}
// The same at (0, 0).
inline std::string cram(const char* prefix, int address, const std::string& rest) {
  return cram(prefix, 0, 0, address, rest);
}

// A file holding the RBA text.
inline std::unique_ptr<FABGEN_RBA_FILE> rba_text(const std::string& text) {
  auto file = std::make_unique<FABGEN_RBA_FILE>();
  file->open_text(text);
  return file;
}
// A line parser standing on the first line of the file's first section, "$CRAM" (or, with
// `cff`, "$CFF"), as a block reader finds it; reports and log are cleared for the reader.
inline std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser_at_first_line(FABGEN_RBA_FILE& file,
                                                                               const DEV_BASIC_INFO* basic_info,
                                                                               const DEV_DIE_INFO* die_info,
                                                                               bool cff = false) {
  auto parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(basic_info, die_info, 0, 0, 0);
  EXPECT_TRUE(parser->read_section_name(file));
  EXPECT_TRUE(cff ? parser->read_rba_cff_prefix(file) : parser->read_rba_cram_prefix(file));
  MSG_INTERNAL_ERROR::clear_reports();
  CERR.clear_captured();
  return parser;
}

// A mux's entries (none for no mux).
inline std::vector<int> mux_values(const ASMDB_MUX* mux) {
  if (mux == nullptr) return {};
  return std::vector<int>(mux->get_values().begin(), mux->get_values().end());
}

// `size` mux entries, -1 (unset) but the listed ones.
inline std::vector<int> unset_but(unsigned size, const std::vector<std::pair<unsigned, int>>& set) {
  std::vector<int> v(size, -1);
  for (const auto& p : set) v[p.first] = p.second;
  return v;
}

// The texts of the reports so far.
inline std::vector<std::string> report_texts() {
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) out.push_back(r.text);
  return out;
}
// The same, less the reports whose text is one of `left_out`.
inline std::vector<std::string> report_texts_except(const std::vector<std::string>& left_out) {
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) {
    bool keep = true;
    for (const std::string& t : left_out) keep = keep && r.text != t;
    if (keep) out.push_back(r.text);
  }
  return out;
}
// The texts of the reports made from one source file.
inline std::vector<std::string> reports_from(const std::string& path) {
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    if (r.path == path) out.push_back(r.text);
  return out;
}
// How many reports have the text.
inline int count_reports_of(const std::string& text) {
  int n = 0;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) n += r.text == text;
  return n;
}

// A file's bytes ("" for no file).
inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

#endif  // TEST_SUPPORT_H
