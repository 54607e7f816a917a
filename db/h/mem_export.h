// Memory tracker of the host: every heap object of a module is allocated through
// mem_new_wrapper with an allocation-site record, so the host can count what each
// module holds and a test can show that an owner gave back everything it created.
#ifndef MEM_EXPORT_H
#define MEM_EXPORT_H

#include <cstddef>
#include <deque>
#include <map>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// Allocation-site record: what was allocated, where, and for which module.
struct MEM_TRACKER_THUNK {
  const char* type;
  std::size_t size;
  int line;
  const char* module;
};

// Raw tracked memory. Never returns null (throws std::bad_alloc like operator new).
void* mem_new_wrapper(std::size_t size, const MEM_TRACKER_THUNK* site, const char* source_path);
void* mem_new_array_wrapper(std::size_t size, const MEM_TRACKER_THUNK* site, const char* source_path);
// Gives back memory from mem_new_wrapper (also memory the tracker never saw, which
// came from operator new as well). The object, if any, must already be destroyed.
void mem_delete_wrapper(void* memory, const char* module_code);

// Untyped storage of the tracked STL allocator.
void* mem_stl_allocate(std::size_t bytes);
void mem_stl_deallocate(void* p, std::size_t bytes) noexcept;

// Live tracked objects (from mem_new_wrapper) of one module, and in total.
std::size_t mem_get_live_count(const char* module);
std::size_t mem_get_live_count();
// Live bytes held through MEM_STL_ALLOCATOR.
std::size_t mem_get_stl_live_bytes();
// Whether p is a live tracked object.
bool mem_is_live(const void* p);

// Registers a source file with the tracker under a module name.
class MEM_INITIALIZER {
 public:
  explicit MEM_INITIALIZER(const char* module);
  ~MEM_INITIALIZER();
  MEM_INITIALIZER(const MEM_INITIALIZER&) = delete;
  MEM_INITIALIZER& operator=(const MEM_INITIALIZER&) = delete;

 private:
  const char* m_module;
};
// Number of live MEM_INITIALIZER registrations of a module.
std::size_t mem_get_registered_file_count(const char* module);

template <class T>
class MEM_STL_ALLOCATOR {
 public:
  using value_type = T;
  MEM_STL_ALLOCATOR() noexcept = default;
  template <class U>
  MEM_STL_ALLOCATOR(const MEM_STL_ALLOCATOR<U>&)
  noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(mem_stl_allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { mem_stl_deallocate(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const MEM_STL_ALLOCATOR<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const MEM_STL_ALLOCATOR<U>&) const noexcept {
    return false;
  }
};

using MEM_STRING = std::basic_string<char, std::char_traits<char>, MEM_STL_ALLOCATOR<char>>;
template <class T>
using MEM_VECTOR = std::vector<T, MEM_STL_ALLOCATOR<T>>;
template <class T>
using MEM_DEQUE = std::deque<T, MEM_STL_ALLOCATOR<T>>;
template <class K, class V, class C = std::less<K>>
using MEM_MAP = std::map<K, V, C, MEM_STL_ALLOCATOR<std::pair<const K, V>>>;
template <class K, class V, class H = std::hash<K>, class E = std::equal_to<K>>
using MEM_UNORDERED_MAP = std::unordered_map<K, V, H, E, MEM_STL_ALLOCATOR<std::pair<const K, V>>>;

// Constructs a T in tracked memory; if the constructor throws, the memory goes back
// with mem_delete_wrapper and the exception continues.
template <class T, class... A>
T* mem_new_object(const MEM_TRACKER_THUNK& site, const char* source_path, A&&... args) {
  void* p = mem_new_wrapper(sizeof(T), &site, source_path);
  try {
    return new (p) T(std::forward<A>(args)...);
  } catch (...) {
    mem_delete_wrapper(p, site.module);
    throw;
  }
}

// Destroys a tracked object (through its virtual destructor when it has one) and
// gives its memory back. Null is ignored.
template <class T>
void mem_delete_object(T* p) {
  if (p == nullptr) return;
  void* top;
  if constexpr (std::is_polymorphic_v<T>)
    top = dynamic_cast<void*>(p);
  else
    top = static_cast<void*>(p);
  p->~T();
  mem_delete_wrapper(top, nullptr);
}

// MEM_NEW(module, source path, Type, constructor arguments...)
#define MEM_NEW(MODULE, PATH, TYPE, ...) \
  mem_new_object<TYPE>(MEM_TRACKER_THUNK{#TYPE, sizeof(TYPE), __LINE__, MODULE}, PATH, ##__VA_ARGS__)

// For a map whose values are tracked heap objects: destroys and frees the object of each
// element in key order and leaves null in its place; the map keeps its elements (the
// caller clears it). A null map is left alone.
template <class MAP>
void mem_stl_delete_all_second_pointers(MAP* map) {
  if (map == nullptr) return;
  for (auto& element : *map) {
    mem_delete_object(element.second);
    element.second = nullptr;
  }
}

#endif  // MEM_EXPORT_H
