// libFuzzer target: every input is a device description (JSON), loaded as fabgen_host loads
// one. A good description loads; a bad one must be refused with one line that names the file
// and what is wrong. A crash, a sanitizer finding, a hang, an exception out of the loader, a
// message of another form, or a tracked object left behind once the device is gone is a
// finding. tools/run_fuzz.sh builds and runs it, seeded with the examples' and the tests'
// descriptions.
//
// Half of the mutations are libFuzzer's own; the other half parse the input and change the
// JSON the way descriptions go wrong: a value of the wrong type, a number at a size or sign
// boundary, a key dropped or given twice, a value copied from elsewhere, a value buried
// under deep nesting, the text cut short or a string given a bad escape.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "fabgen_device.h"
#include "mem_export.h"
#include "msg_export.h"

namespace {

using JSON = nlohmann::ordered_json;

const char* const NAME = "fuzz.json";

// Values that break a description's rules: every JSON type, and numbers where the ranges the
// loader takes (int, unsigned, gid, 64-bit) end.
const char* const kOddValues[] = {"null",
                                  "true",
                                  "false",
                                  "\"\"",
                                  "\"7\"",
                                  "\"07\"",
                                  "[]",
                                  "{}",
                                  "[0]",
                                  "{\"0\":0}",
                                  "0",
                                  "-0",
                                  "1",
                                  "-1",
                                  "7",
                                  "13",
                                  "31",
                                  "32",
                                  "2147483647",
                                  "2147483648",
                                  "-2147483648",
                                  "-2147483649",
                                  "4294967294",
                                  "4294967295",
                                  "4294967296",
                                  "9223372036854775807",
                                  "9223372036854775808",
                                  "-9223372036854775808",
                                  "18446744073709551615",
                                  "18446744073709551616",
                                  "1.5",
                                  "1e308",
                                  "-1e308",
                                  "1E2",
                                  "0.0"};

// Keys as description keys look: numbers in the forms a key may or may not take.
const char* const kOddKeys[] = {"0",  "00",  "07",         "13",         "14",          "15",    "31",
                                "32", "-1",  "2147483647", "2147483648", "99999999999", "",      " 1",
                                "x",  "gid", "type",       "children",   "ints",        "string"};

// Every value of the tree, parents before children (iterative: a mutated input may be deep).
void collect(JSON& root, std::vector<JSON*>& out) {
  std::vector<JSON*> stack = {&root};
  while (!stack.empty()) {
    JSON* v = stack.back();
    stack.pop_back();
    out.push_back(v);
    if (v->is_structured())
      for (auto& child : *v) stack.push_back(&child);
  }
}

// The member keys of every object of the tree.
void collect_keys(const std::vector<JSON*>& values, std::vector<std::string>& keys) {
  for (const JSON* v : values)
    if (v->is_object())
      for (auto it = v->begin(); it != v->end(); ++it) keys.push_back(it.key());
}

std::string json_string(const std::string& text) { return JSON(text).dump(); }

// One change of the parsed tree; false when it found nothing to change.
bool mutate_tree(JSON& root, std::mt19937& rng) {
  auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  std::vector<JSON*> values;
  collect(root, values);
  JSON& v = *values[pick(values.size())];
  switch (rng() % 6) {
    case 0:  // another type or a boundary number
      v = JSON::parse(kOddValues[pick(std::size(kOddValues))]);
      return true;
    case 1: {  // a member dropped
      if (!v.is_object() || v.empty()) return false;
      auto it = v.begin();
      std::advance(it, static_cast<std::ptrdiff_t>(pick(v.size())));
      v.erase(it);
      return true;
    }
    case 2: {  // a value copied over another
      const JSON copy = *values[pick(values.size())];
      v = copy;
      return true;
    }
    case 3: {  // a member added under a key of the tree or an odd key
      if (!v.is_object()) return false;
      std::vector<std::string> keys;
      collect_keys(values, keys);
      const std::string key =
          !keys.empty() && rng() % 2 == 0 ? keys[pick(keys.size())] : kOddKeys[pick(std::size(kOddKeys))];
      v[key] = JSON::parse(kOddValues[pick(std::size(kOddValues))]);
      return true;
    }
    case 4: {  // an array element repeated or dropped
      if (!v.is_array() || v.empty()) return false;
      const std::size_t i = pick(v.size());
      if (rng() % 2 == 0)
        v.push_back(JSON(v[i]));
      else
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
    default: {  // buried under nesting: plain arrays, or tree nodes of the information tree
      const unsigned levels = 1u + static_cast<unsigned>(rng() % (rng() % 4 == 0 ? 1200 : 8));
      const bool as_nodes = rng() % 2 == 0;
      JSON inner = std::move(v);
      for (unsigned k = 0; k < levels; ++k) {
        JSON outer;
        if (as_nodes) {
          outer["type"] = 0;
          outer["children"] = JSON::array({std::move(inner)});
        } else {
          outer = JSON::array({std::move(inner)});
        }
        inner = std::move(outer);
      }
      v = std::move(inner);
      return true;
    }
  }
}

// Changes of the text that a tree cannot hold: a key given twice, the text cut short, a bad
// escape in a string.
bool mutate_text(std::string& text, std::mt19937& rng) {
  auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  if (text.empty()) return false;
  switch (rng() % 3) {
    case 0: {  // a member of an object repeated at its start
      std::vector<std::size_t> opens;
      for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '{') opens.push_back(i);
      if (opens.empty()) return false;
      const std::size_t at = opens[pick(opens.size())];
      // The first member of that object, when it is a short scalar one, else an odd key.
      std::string member =
          json_string(kOddKeys[pick(std::size(kOddKeys))]) + ":" + kOddValues[pick(std::size(kOddValues))];
      const std::size_t end = text.find_first_of(",}", at + 1);
      if (rng() % 2 == 0 && end != std::string::npos && text.find_first_of("{[", at + 1) > end)
        member = text.substr(at + 1, end - at - 1);
      text.insert(at + 1, member + ",");
      return true;
    }
    case 1:  // cut short
      text.resize(pick(text.size()));
      return true;
    default: {  // a bad or odd escape inside a string
      std::vector<std::size_t> quotes;
      for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '"') quotes.push_back(i);
      if (quotes.empty()) return false;
      static const char* const escapes[] = {"\\x", "\\u12", "\\ud800", "\\udc00", "\\ud800\\u0041", "\\u0000",
                                            "\\n", "\\/",   "\\",      "\\u00e9", "\x01",           "\xff"};
      text.insert(quotes[pick(quotes.size())] + 1, escapes[pick(std::size(escapes))]);
      return true;
    }
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  std::mt19937 rng(seed);
  if (rng() % 2 == 0) return LLVMFuzzerMutate(data, size, max_size);
  std::string text(reinterpret_cast<const char*>(data), size);
  bool changed = false;
  if (rng() % 4 != 0) {
    JSON root = JSON::parse(text, nullptr, false);
    if (!root.is_discarded()) {
      const unsigned rounds = 1 + rng() % 3;
      for (unsigned k = 0; k < rounds; ++k) changed = mutate_tree(root, rng) || changed;
      if (changed) text = root.dump(-1, ' ', false, JSON::error_handler_t::replace);
    }
  }
  if (!changed) changed = mutate_text(text, rng);
  if (!changed || text.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  MSG_INTERNAL_ERROR::set_echo_to_stderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t live_before = mem_get_live_count();
  {
    FABGEN_DEVICE device;
    std::string error;
    if (!fabgen_load_device_text(text, NAME, device, error)) {
      // One line: the file's name, then what is wrong.
      const std::string prefix = std::string(NAME) + ": ";
      if (error.compare(0, prefix.size(), prefix) != 0 || error.size() == prefix.size() ||
          error.find('\n') != std::string::npos || error.find('\r') != std::string::npos) {
        std::fprintf(stderr, "fuzz_device: a refusal not of the form \"%s: what is wrong\" on one line: [%s]\n", NAME,
                     error.c_str());
        std::abort();
      }
    }
  }
  const std::size_t live_after = mem_get_live_count();
  if (live_after != live_before) {
    std::fprintf(stderr, "fuzz_device: %zu tracked objects before the load, %zu once the device is gone\n", live_before,
                 live_after);
    std::abort();
  }
  return 0;
}
