// MinGW links libstdc++ into the exe. Its allocation and container error paths throw, and
// throwing drags in the unwinder, the exception runtime, a threading library and the
// verbose terminate handler with its symbol demangler: about 150 KB, three times the rest
// of the program. Those errors (memory exhausted, a string past max_size) leave the
// launcher nothing to do but stop, so here they end the process at once, quietly and with
// the launcher's one exit status, and the exe is built without exceptions.
#include <cstdlib>
#include <new>

namespace {
[[noreturn]] void give_up() { std::_Exit(0); }
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = std::malloc(size ? size : 1)) return p;
    give_up();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#if defined(__GLIBCXX__)
// The library's out-of-line error helpers, which would otherwise throw.
namespace std {
[[noreturn]] void __throw_bad_alloc() { give_up(); }
[[noreturn]] void __throw_bad_array_new_length() { give_up(); }
[[noreturn]] void __throw_length_error(const char*) { give_up(); }
[[noreturn]] void __throw_logic_error(const char*) { give_up(); }
[[noreturn]] void __throw_out_of_range(const char*) { give_up(); }
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) { give_up(); }
[[noreturn]] void __throw_invalid_argument(const char*) { give_up(); }
[[noreturn]] void __throw_bad_function_call() { give_up(); }
}  // namespace std
#endif
