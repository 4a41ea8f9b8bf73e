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
    template <std::size_t N>
    constexpr Sigla(const char (&texto)[N]) noexcept
        : dados_(texto), tamanho_(static_cast<qsizetype>(N - 1)) {}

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
