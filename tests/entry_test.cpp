// The plug-in's entry and family dispatch, the builder contract's defaults, the base-device
// lookup, and what the shared library exports.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "fabgen3.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"

namespace {

// What the tracker holds: tracked objects of the plug-in, all tracked objects, and the
// bytes of the tracked containers.
struct TRACKER_STATE {
  // The default member initializers read the counters at construction, so declaring a
  // TRACKER_STATE is what takes the snapshot. A test has to declare one before the call it
  // measures.
  std::size_t plugin_objects = mem_get_live_count("FABGEN3");
  std::size_t all_objects = mem_get_live_count();
  std::size_t stl_bytes = mem_get_stl_live_bytes();
};

// Takes a second snapshot and asks for exact equality, so a call that releases something held
// before fails just as a leak does.
void expect_nothing_allocated_since(const TRACKER_STATE& before) {
  const TRACKER_STATE now;
  EXPECT_EQ(now.plugin_objects, before.plugin_objects);
  EXPECT_EQ(now.all_objects, before.all_objects);
  EXPECT_EQ(now.stl_bytes, before.stl_bytes);
}

// The reports are reached through static functions and outlive a single test, so the fixture
// empties them on both sides of each one. Exact report counts in the tests rely on that.
class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override { MSG_INTERNAL_ERROR::clear_reports(); }
  void TearDown() override { MSG_INTERNAL_ERROR::clear_reports(); }

  FABGEN_UNIFIED_BUILDER* generate(int family) {
    // The cast lets a test pass numbers that no family uses. The number stays in m_device until
    // the next call.
    m_device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    return fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt);
  }

  FABGEN_DEVICE m_device;
};

TEST_F(EntryTest, UnknownFamilyNumbersReportIllegalFamilyAndAllocateNothing) {
  // 13 lies between the known 12 and 14, while 31 and 49 come right after the known 30 and 48, so
  // a dispatch by ranges instead of exact numbers would fail here.
  for (const int family : {0, 13, 31, 1, 49, -1}) {
    SCOPED_TRACE("family " + std::to_string(family));
    // SetUp runs once for the whole loop. Without this clear the second family would find two
    // reports where exactly one is expected.
    MSG_INTERNAL_ERROR::clear_reports();
    const TRACKER_STATE before;
    EXPECT_EQ(generate(family), nullptr);
    expect_nothing_allocated_since(before);
    const auto& reports = MSG_INTERNAL_ERROR::get_reports();
    // An ASSERT, because reports[0] below must not be read from an empty list.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "Illegal Family");
    EXPECT_EQ(reports[0].module, "FABGEN3");
    EXPECT_EQ(reports[0].path, "db/fabgen3/fabgen3");
    // Only the sign is checked, so moving the reporting statement within its source does not break
    // the test.
    EXPECT_GT(reports[0].line, 0);
  }
}

TEST_F(EntryTest, NullBasicInformationIsAnIllegalFamily) {
  const TRACKER_STATE before;
  // Calls the entry directly, since generate() always passes the address of the device's basic
  // information.
  EXPECT_EQ(fabgen3_generate_builder(nullptr, &m_device.die_info, &m_device.pad_info, m_device.dirt), nullptr);
  expect_nothing_allocated_since(before);
  ASSERT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 1u);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].text, "Illegal Family");
}

// Every number of the dispatch table reaches its family's builder (which the test gives
// back). Never "Illegal Family".
TEST_F(EntryTest, KnownFamilyNumbersReachTheirFamily) {
  struct CASE {
    int family;
    const char* name;
    bool reads_bvp;
  };
  const CASE cases[] = {{7, "MOLTA", false},   {47, "MOLTA", false}, {12, "VESKA", false}, {14, "VESKA", false},
                        {28, "DURNE", true},   {29, "DURNE", true},  {30, "PELTRA", true}, {40, "SORVIK", false},
                        {41, "GLEVOR", false}, {46, "NIXOR", false}, {48, "BROMIX", false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string("family ") + std::to_string(c.family) + " " + c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_UNIFIED_BUILDER* builder = generate(c.family);
    // Other reports are tolerated here; only the text of a failed dispatch is ruled out.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_NE(r.text, "Illegal Family");
    ASSERT_NE(builder, nullptr);
    // dynamic_cast to void* gives the start of the most derived object. That is the address to
    // look up even if the base subobject sits at an offset within it.
    EXPECT_TRUE(mem_is_live(dynamic_cast<void*>(builder))) << "the builder comes from the tracked allocator";
    EXPECT_TRUE(builder->builder_uses_rba());
    EXPECT_EQ(builder->builder_uses_bvp(), c.reads_bvp);
    EXPECT_EQ(builder->cast_to_wendrel_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_poskel_unified_builder(), nullptr);
    // The caller owns the builder, and it goes back through the tracked allocator it came from,
    // not through plain delete.
    mem_delete_object(builder);
  }
}

// A family builder that overrides only what it must: everything else is the contract's default.
class MINIMAL_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  explicit MINIMAL_BUILDER(ASMDB_DIRT* dirt) : FABGEN_UNIFIED_BUILDER(dirt) {}
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO*) override { return nullptr; }
  void read_rba(FABGEN_RBA_FILE&, ASMDB_DIE*) override {}
  // Opens the inherited m_dirt to the test, which checks that the base constructor stored the
  // pointer it was given.
  ASMDB_DIRT* dirt() const { return m_dirt; }
};

TEST_F(EntryTest, BuilderContractDefaults) {
  MINIMAL_BUILDER minimal(m_device.dirt);
  FABGEN_UNIFIED_BUILDER* builder = &minimal;
  EXPECT_EQ(minimal.dirt(), m_device.dirt);
  EXPECT_TRUE(builder->builder_uses_rba());
  EXPECT_FALSE(builder->builder_uses_bvp());
  EXPECT_EQ(builder->cast_to_bromix_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_molta_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_sorvik_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_veska_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_glevor_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_nixor_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_wendrel_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_poskel_unified_builder(), nullptr);
  // The defaults called above must answer silently, unlike the default read_bvp.
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
}

TEST_F(EntryTest, DefaultReadBvpReportsIllegalFunctionCallAndReadsNothing) {
  MINIMAL_BUILDER minimal(m_device.dirt);
  FABGEN_UNIFIED_BUILDER* builder = &minimal;
  FABGEN_RBA_FILE file;
  // Two different tokens make any consumption visible: had read_bvp taken one, the read at the end
  // would yield "second".
  file.open_text("first second\n", "t.bvp");
  ASMDB_DIE die(384, false, 1, 0, 2);
  builder->read_bvp(file, &die);

  const auto& reports = MSG_INTERNAL_ERROR::get_reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].text, "Illegal function call");
  EXPECT_EQ(reports[0].module, "FABGEN3");
  EXPECT_EQ(reports[0].path, "db/h/fabgen_unified_base_export");
  EXPECT_EQ(die.get_num_arch_groups(), 0u);
  std::string token;
  file >> token;
  EXPECT_EQ(token, "first") << "the default read_bvp must not consume the file";
}

TEST(BaseDeviceTest, BaseDeviceOrTheDeviceItself) {
  // The table is static and shared by the whole process, so it is emptied before use and again
  // near the end.
  DEV_PART_MANAGER::clear_base_devices();
  DEV_PART_MANAGER::set_base_device(static_cast<DEV_DEVICE_ENUM>(291), static_cast<DEV_DEVICE_ENUM>(286));
  DEV_PART_MANAGER::set_base_device(static_cast<DEV_DEVICE_ENUM>(300), static_cast<DEV_DEVICE_ENUM>(297));
  EXPECT_EQ(fabgen3_get_base_device(static_cast<DEV_DEVICE_ENUM>(291)), 286);
  EXPECT_EQ(fabgen3_get_base_device(static_cast<DEV_DEVICE_ENUM>(300)), 297);
  EXPECT_EQ(fabgen3_get_base_device(static_cast<DEV_DEVICE_ENUM>(286)), 286) << "no base device: itself";
  EXPECT_EQ(fabgen3_get_base_device(static_cast<DEV_DEVICE_ENUM>(112)), 112);
  EXPECT_EQ(fabgen3_get_base_device(DEV_DEVICE_NONE), DEV_DEVICE_NONE);
  // 291 gave 286 above and must now give itself, which shows that the lookup follows the current
  // table and keeps no earlier answer.
  DEV_PART_MANAGER::clear_base_devices();
  EXPECT_EQ(fabgen3_get_base_device(static_cast<DEV_DEVICE_ENUM>(291)), 291);
}

struct DL_CLOSER {
  void operator()(void* handle) const {
    if (handle != nullptr) dlclose(handle);
  }
};

TEST(PluginExportTest, EntryIsExportedUndecoratedAndInternalsAreHidden) {
  // RTLD_NOW resolves every function reference at load, so a missing one fails here and not at a
  // later call. RTLD_LOCAL keeps the plug-in's symbols out of the global scope.
  std::unique_ptr<void, DL_CLOSER> plugin(dlopen(FABGEN_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL));
  ASSERT_NE(plugin.get(), nullptr) << dlerror();

  void* entry_symbol = dlsym(plugin.get(), "fabgen3_generate_builder");
  ASSERT_NE(entry_symbol, nullptr) << "fabgen3_generate_builder must be exported under its plain name";
  // The symbol found is the plug-in's own entry: it dispatches (and reports through the
  // host library that both share).
  MSG_INTERNAL_ERROR::clear_reports();
  // Declared after the library handle, so it is destroyed before dlclose runs.
  FABGEN_DEVICE device;
  // 13 is an unknown family, so the call proves that dispatch runs without creating a builder to
  // give back.
  device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(13));
  const auto entry = reinterpret_cast<FABGEN3_GENERATE_BUILDER_FN>(entry_symbol);
  EXPECT_EQ(entry(&device.basic_info, &device.die_info, &device.pad_info, device.dirt), nullptr);
  ASSERT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 1u);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].text, "Illegal Family");
  MSG_INTERNAL_ERROR::clear_reports();

  // An internal function: present in the library, not in its dynamic symbol table.
  const char* internal = "_Z23fabgen3_get_base_device15DEV_DEVICE_ENUM";
  int status = -1;
  // A misspelt mangled name would also make dlsym return null, and the last check would pass for
  // nothing. Demangling guards against that: 23 and 15 must match the lengths of the function and
  // enum names.
  char* demangled = abi::__cxa_demangle(internal, nullptr, nullptr, &status);
  ASSERT_EQ(status, 0);
  EXPECT_STREQ(demangled, "fabgen3_get_base_device(DEV_DEVICE_ENUM)") << "the mangled name tested is the right one";
  // Given no output buffer, __cxa_demangle allocates the result with malloc, so it is released
  // with free.
  std::free(demangled);
  // dlsym on a handle also searches the libraries it depends on, so null means that none of those
  // exports the name either.
  EXPECT_EQ(dlsym(plugin.get(), internal), nullptr) << "fabgen3_get_base_device must not be exported";
}

}  // namespace
