#pragma once

#include <QLatin1StringView>
#include <QString>
#include <compare>

namespace zv {

// A text of at most N characters: an assignment keeps the first N characters
// of a longer text, as the conversion's short strings always did (a code cut
// to its width, a period cut to "yyyy-mm"). It reads as a QString wherever
// one is wanted; comparisons are ordinal, as everywhere in the converter.
template <int N>
class Texto {
  public:
    static constexpr int kLargura = N;

    Texto() = default;
    Texto(const QString& texto) : valor_(corta(texto)) {}
    Texto(const char* texto) : valor_(corta(QString::fromUtf8(texto))) {}
    Texto(QLatin1StringView texto) : valor_(corta(QString(texto))) {}
    template <int M>
    Texto(const Texto<M>& outro) : valor_(corta(outro.str())) {}

    Texto& operator=(const QString& texto) {
        valor_ = corta(texto);
        return *this;
    }
    Texto& operator=(const char* texto) { return *this = QString::fromUtf8(texto); }
    Texto& operator=(QLatin1StringView texto) { return *this = QString(texto); }
    template <int M>
    Texto& operator=(const Texto<M>& outro) {
        return *this = outro.str();
    }

    operator const QString&() const { return valor_; }
    const QString& str() const { return valor_; }
    bool isEmpty() const { return valor_.isEmpty(); }
    qsizetype size() const { return valor_.size(); }
    QChar at(qsizetype i) const { return valor_.at(i); }
    void clear() { valor_.clear(); }

    friend bool operator==(const Texto& a, const QString& b) { return a.valor_ == b; }
    friend bool operator==(const Texto& a, const char* b) { return iguais(a.valor_, b); }
    friend bool operator==(const Texto& a, QLatin1StringView b) { return a.valor_ == b; }
    template <int M>
    friend bool operator==(const Texto& a, const Texto<M>& b) {
        return a.valor_ == b.str();
    }

    friend std::strong_ordering operator<=>(const Texto& a, const QString& b) {
        return QString::compare(a.valor_, b) <=> 0;
    }
    friend std::strong_ordering operator<=>(const Texto& a, const char* b) {
        return a <=> QString::fromUtf8(b);
    }
    template <int M>
    friend std::strong_ordering operator<=>(const Texto& a, const Texto<M>& b) {
        return a <=> b.str();
    }

    friend QString operator+(const Texto& a, const QString& b) { return a.valor_ + b; }
    friend QString operator+(const QString& a, const Texto& b) { return a + b.valor_; }
    friend QString operator+(const Texto& a, const char* b) {
        return a.valor_ + QString::fromUtf8(b);
    }
    friend QString operator+(const char* a, const Texto& b) {
        return QString::fromUtf8(a) + b.valor_;
    }
    template <int M>
    friend QString operator+(const Texto& a, const Texto<M>& b) {
        return a.valor_ + b.str();
    }

  private:
    // An ordinal comparison with a UTF-8 text that makes no copy of it when
    // it is ASCII, as the codes compared are.
    static bool iguais(const QString& a, const char* b) {
        qsizetype i = 0;
        for (; b[i] != 0; ++i) {
            const auto c = static_cast<unsigned char>(b[i]);
            if (c >= 0x80) return a == QString::fromUtf8(b);
            if (i >= a.size() || a.at(i).unicode() != c) return false;
        }
        return i == a.size();
    }
    static QString corta(const QString& texto) { return texto.size() > N ? texto.left(N) : texto; }
    QString valor_;
};

}  // namespace zv
