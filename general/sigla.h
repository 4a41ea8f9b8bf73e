#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>

namespace zv {

// A code, column or table name written in the program (an ASCII literal),
// as texts are compared with it: character by character, inline. The codes
// are a few characters long, where this is much cheaper than the library's
// general comparison of a UTF-16 text with a Latin-1 one.
class Sigla {
  public:
    // Only ASCII: a byte above 0x7F of a UTF-8 literal is no character of
    // the text, and such a literal does not compile.
    template <std::size_t N>
    consteval Sigla(const char (&texto)[N])
        : dados_(texto), tamanho_(static_cast<qsizetype>(N - 1)) {
        for (std::size_t i = 0; i + 1 < N; ++i)
            if (static_cast<unsigned char>(texto[i]) > 0x7F) throw "Sigla: only ASCII";
    }

    constexpr qsizetype size() const noexcept { return tamanho_; }
    constexpr const char* data() const noexcept { return dados_; }

    friend bool operator==(QStringView a, Sigla b) noexcept {
        if (a.size() != b.tamanho_) return false;
        for (qsizetype i = 0; i < b.tamanho_; ++i)
            if (a[i].unicode() != static_cast<unsigned char>(b.dados_[i])) return false;
        return true;
    }
    friend bool operator==(const QString& a, Sigla b) noexcept { return QStringView(a) == b; }

  private:
    const char* dados_;
    qsizetype tamanho_;
};

}  // namespace zv
