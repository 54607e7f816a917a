// The host's memory tracker: every object allocated through mem_new_wrapper is recorded
// with the module that asked for it, so the host (and the tests) can see what each module
// still holds. The state is created on first use and never destroyed: plug-in files
// register themselves during static initialisation and give memory back during static
// destruction, in an order the host does not control.
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "mem_export.h"

namespace {

struct MODULE_ENTRY {
  std::string name;
  std::size_t live = 0;
  std::size_t registered_files = 0;
};

struct TRACKER_STATE {
  std::mutex mutex;
  std::vector<MODULE_ENTRY*> modules;
  // Module names arrive as string literals: remember each pointer once so that the hot path
  // compares pointers, not texts.
  std::unordered_map<const char*, MODULE_ENTRY*> by_pointer;
  std::unordered_map<void*, MODULE_ENTRY*> live;
  std::atomic<std::size_t> stl_bytes{0};
};

TRACKER_STATE& state() {
  static TRACKER_STATE* s = new TRACKER_STATE;  // never destroyed (see above)
  return *s;
}

// The caller holds the mutex.
MODULE_ENTRY* find_module(TRACKER_STATE& st, const char* module, bool create) {
  if (module == nullptr) module = "";
  // A pointer seen before usually names the same module; the text check keeps a reused
  // address (a freed buffer, a reloaded plug-in) from counting against the wrong one.
  auto it = st.by_pointer.find(module);
  if (it != st.by_pointer.end() && it->second->name == module) return it->second;
  for (MODULE_ENTRY* m : st.modules) {
    if (m->name == module) {
      st.by_pointer[module] = m;
      return m;
    }
  }
  if (!create) return nullptr;
  MODULE_ENTRY* m = new MODULE_ENTRY;
  m->name = module;
  st.modules.push_back(m);
  st.by_pointer[module] = m;
  return m;
}

void* tracked_allocate(std::size_t size, const MEM_TRACKER_THUNK* site) {
  void* p = ::operator new(size == 0 ? 1 : size);
  TRACKER_STATE& st = state();
  try {
    std::lock_guard<std::mutex> lock(st.mutex);
    MODULE_ENTRY* m = find_module(st, site != nullptr ? site->module : nullptr, true);
    st.live[p] = m;
    ++m->live;
  } catch (...) {
    ::operator delete(p);
    throw;
  }
  return p;
}

}  // namespace

void* mem_new_wrapper(std::size_t size, const MEM_TRACKER_THUNK* site, const char* source_path) {
  (void)source_path;
  return tracked_allocate(size, site);
}

void* mem_new_array_wrapper(std::size_t size, const MEM_TRACKER_THUNK* site, const char* source_path) {
  (void)source_path;
  return tracked_allocate(size, site);
}

void mem_delete_wrapper(void* memory, const char* module_code) {
  (void)module_code;  // the module recorded at allocation counts, not the caller's
  if (memory == nullptr) return;
  TRACKER_STATE& st = state();
  {
    std::lock_guard<std::mutex> lock(st.mutex);
    auto it = st.live.find(memory);
    if (it != st.live.end()) {
      --it->second->live;
      st.live.erase(it);
    }
  }
  // Memory the tracker never saw came from operator new as well.
  ::operator delete(memory);
}

void* mem_stl_allocate(std::size_t bytes) {
  void* p = ::operator new(bytes == 0 ? 1 : bytes);
  state().stl_bytes.fetch_add(bytes, std::memory_order_relaxed);
  return p;
}

void mem_stl_deallocate(void* p, std::size_t bytes) noexcept {
  if (p == nullptr) return;
  state().stl_bytes.fetch_sub(bytes, std::memory_order_relaxed);
  ::operator delete(p);
}

std::size_t mem_get_live_count(const char* module) {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  MODULE_ENTRY* m = find_module(st, module, false);
  return m != nullptr ? m->live : 0;
}

std::size_t mem_get_live_count() {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  return st.live.size();
}

std::size_t mem_get_stl_live_bytes() { return state().stl_bytes.load(std::memory_order_relaxed); }

bool mem_is_live(const void* p) {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  return st.live.count(const_cast<void*>(p)) != 0;
}

MEM_INITIALIZER::MEM_INITIALIZER(const char* module) : m_module(module) {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  ++find_module(st, m_module, true)->registered_files;
}

MEM_INITIALIZER::~MEM_INITIALIZER() {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  MODULE_ENTRY* m = find_module(st, m_module, false);
  if (m != nullptr && m->registered_files > 0) --m->registered_files;
}

std::size_t mem_get_registered_file_count(const char* module) {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  MODULE_ENTRY* m = find_module(st, module, false);
  return m != nullptr ? m->registered_files : 0;
}
