#pragma once

#include <locale.h>

namespace astrivo {

// Makes the calling thread use the "C" locale while it lives: '.' as the
// decimal point, no digit grouping. uselocale is per thread, so other threads
// and the process's own locale are left alone, and the locale the thread had
// (its own or the global one) comes back at the end of the scope.
class CLocaleScope {
  public:
    CLocaleScope() : previous_(::uselocale(cLocale())) {}
    ~CLocaleScope() { ::uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    // The "C" locale as a locale object: glibc hands out its built-in one,
    // so this allocates nothing and does not fail.
    static locale_t cLocale() {
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }

    locale_t previous_;
};

}  // namespace astrivo
