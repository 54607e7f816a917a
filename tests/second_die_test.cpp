// One family builder asked for more than one die. Each die it builds is the die a new builder
// would build and read: nothing of an earlier die (its groups, muxes, caches and counts) is
// kept for the next, and an earlier die, whether still alive or already given back, is never
// touched again. A die the builder did not build last is not read: one report, and the die
// stays as it was. Run in the sanitizer build, this also shows that no freed memory is read.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "example_lines.h"
#include "fabgen_device.h"
#include "fabgen_die_json.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using example_lines::example_path;
using example_lines::REPORTS;
using example_lines::reports;

struct FAMILY {
  const char* example;  // examples/<example>.json, .rba and (DURNE, PELTRA) .bvp
  const char* path;     // the family builder's source path, which its reports carry
};

const FAMILY kFamilies[] = {
    {"veska_small", "db/fabgen3/fabgen3_veska"},   {"nixor_small", "db/fabgen3/fabgen3_nixor"},
    {"bromix_small", "db/fabgen3/fabgen3_bromix"}, {"sorvik_small", "db/fabgen3/fabgen3_sorvik"},
    {"molta_small", "db/fabgen3/fabgen3_molta"},   {"durne_small", "db/fabgen3/fabgen3_durne"},
    {"peltra_small", "db/fabgen3/fabgen3_peltra"}, {"glevor_small", "db/fabgen3/fabgen3_glevor"},
};

const char* const kNotBuiltLast = "The die to read is not the die this builder built last";

// The example's device and a builder the plug-in's entry makes on it.
struct BUILDER_ON_DEVICE {
  explicit BUILDER_ON_DEVICE(const std::string& example) {
    std::string error;
    EXPECT_TRUE(fabgen_load_device_file(example_path(example, ".json"), device, error)) << error;
    builder.reset(fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt));
    EXPECT_NE(builder, nullptr);
  }

  FABGEN_DEVICE device;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder;
};

// What a read left: the die as JSON, and the reports of the read with their paths.
struct READ {
  std::string die;
  REPORTS reports;
};

class SecondDieTest : public QUIET_HOST_TEST, public ::testing::WithParamInterface<FAMILY> {
 protected:
  // Reads the example's RBA file into `die` and, for a family that reads one, its BVP file. The
  // reports are those made since they were last cleared.
  READ read(FABGEN_UNIFIED_BUILDER& builder, ASMDB_DIE* die) {
    const std::string example = GetParam().example;
    builder.read_rba(*rba_text(example_lines::example_rba(example)), die);
    if (builder.builder_uses_bvp()) builder.read_bvp(*rba_text(read_file(example_path(example, ".bvp"))), die);
    return {json(*die), reports()};
  }
  static std::string json(const ASMDB_DIE& die) { return fabgen_die_to_json(die, nullptr, {}, {}); }

  // The die a new builder builds and reads, on a device of its own, with the reports from the
  // builder's construction on.
  READ fresh_die() {
    MSG_INTERNAL_ERROR::clear_reports();
    BUILDER_ON_DEVICE fresh(GetParam().example);
    DIE_PTR die(fresh.builder->build_asmdb(&fresh.device.basic_info));
    EXPECT_NE(die, nullptr);
    return die != nullptr ? read(*fresh.builder, die.get()) : READ{};
  }
};

// The first die is given back before the second is built: the second build and read must not
// reach anything of it, and they give the die of a new builder.
TEST_P(SecondDieTest, EachDieIsTheDieOfANewBuilder) {
  const READ expected = fresh_die();
  ASSERT_FALSE(expected.die.empty());
  EXPECT_EQ(expected.reports, REPORTS{}) << "the example reads without a report";

  const std::size_t plugin_before = mem_get_live_count("FABGEN3");
  {
    MSG_INTERNAL_ERROR::clear_reports();
    BUILDER_ON_DEVICE one(GetParam().example);
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE("die " + std::to_string(k));
      if (k > 1) MSG_INTERNAL_ERROR::clear_reports();
      DIE_PTR die(one.builder->build_asmdb(&one.device.basic_info));
      ASSERT_NE(die, nullptr);
      const READ got = read(*one.builder, die.get());
      EXPECT_EQ(got.reports, expected.reports);
      EXPECT_TRUE(got.die == expected.die) << "the die differs from a new builder's";
    }
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), plugin_before) << "what each build made is given back";
}

// The first die stays alive: the second build leaves it as it was read, and a read into it (it
// is no longer the die the builder built last) is refused with one report and changes neither
// die. A builder that has built no die refuses another builder's die alike.
TEST_P(SecondDieTest, ADieNotBuiltLastIsNotRead) {
  const FAMILY& family = GetParam();
  const READ expected = fresh_die();

  BUILDER_ON_DEVICE one(family.example);
  DIE_PTR first(one.builder->build_asmdb(&one.device.basic_info));
  ASSERT_NE(first, nullptr);
  const READ first_read = read(*one.builder, first.get());
  EXPECT_TRUE(first_read.die == expected.die);

  DIE_PTR second(one.builder->build_asmdb(&one.device.basic_info));
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(json(*first) == first_read.die) << "the second build changed the first die";
  const READ second_read = read(*one.builder, second.get());
  EXPECT_TRUE(json(*first) == first_read.die) << "reading the second die changed the first";
  EXPECT_TRUE(second_read.die == expected.die);

  const bool bvp = one.builder->builder_uses_bvp();
  const REPORTS refused(bvp ? 2 : 1, {family.path, kNotBuiltLast});
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(read(*one.builder, first.get()).reports, refused) << "one report per file";
  EXPECT_TRUE(json(*first) == first_read.die) << "the refused read changed the first die";
  EXPECT_TRUE(json(*second) == second_read.die) << "the refused read changed the second die";

  BUILDER_ON_DEVICE other(family.example);
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(read(*other.builder, second.get()).reports, refused);
  EXPECT_TRUE(json(*second) == second_read.die) << "another builder changed the die";
}

INSTANTIATE_TEST_SUITE_P(Family, SecondDieTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FAMILY>& info) {
                           const std::string example = info.param.example;
                           return example.substr(0, example.find('_'));
                         });

}  // namespace
