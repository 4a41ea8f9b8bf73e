#include "platform/sql/message.h"

#include <QStringEncoder>
#include <algorithm>
#include <cstring>

#include "platform/sql/connection.h"
#include "platform/sql/firebird.h"

using namespace Firebird;

namespace zv::sql {

namespace {

constexpr unsigned kCharsetUtf8 = 4;
constexpr unsigned kMaxVarying = 32000;

// Bytes of the widest character of a Firebird character set.
unsigned bytesPerCharacter(unsigned charset) {
    switch (charset) {
        case 3:  // UNICODE_FSS
            return 3;
        case 4:   // UTF8
        case 69:  // GB18030
            return 4;
        case 5:   // SJIS_0208
        case 6:   // EUCJ_0208
        case 44:  // KSC_5601
        case 56:  // BIG_5
        case 57:  // GB_2312
        case 67:  // GBK
        case 68:  // CP943C
            return 2;
        default:
            return 1;
    }
}

QString isoToProgramDate(const QString& iso) {
    // "YYYY-MM-DD" -> "dd/mm/yyyy"
    if (iso.size() < 10) return iso;
    return iso.mid(8, 2) + QLatin1Char('/') + iso.mid(5, 2) + QLatin1Char('/') + iso.left(4);
}

bool digits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "d/m/yyyy" (day and month of one or two digits) as "YYYY-MM-DD" in iso;
// false for any other form.
bool programToIsoDate(const QString& date, char (&iso)[10]) {
    const qsizetype first = date.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : date.indexOf(u'/', first + 1);
    if (first < 1 || first > 2 || second - first - 1 < 1 || second - first - 1 > 2 ||
        date.size() - second - 1 != 4)
        return false;
    const QStringView day = QStringView(date).left(first);
    const QStringView month = QStringView(date).mid(first + 1, second - first - 1);
    const QStringView year = QStringView(date).mid(second + 1);
    if (!digits(day) || !digits(month) || !digits(year)) return false;
    const auto put = [&](int at, QStringView part, int width) {
        const qsizetype pad = width - part.size();
        for (qsizetype k = 0; k < width; ++k)
            iso[at + k] = k < pad ? '0' : static_cast<char>(part[k - pad].unicode());
    };
    put(0, year, 4);
    iso[4] = '-';
    put(5, month, 2);
    iso[7] = '-';
    put(8, day, 2);
    return true;
}

}  // namespace

Message::~Message() {
    if (metadata_) metadata_->release();
}

void Message::build(IMessageMetadata* original) {
    Status s;
    const unsigned count = original->getCount(&s);
    if (count == 0) return;
    IMetadataBuilder* builder = original->getBuilder(&s);
    std::vector<bool> dates(count);
    std::vector<unsigned> characters(count);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned type = original->getType(&s, i) & ~1u;
        const unsigned length = original->getLength(&s, i);
        const bool text = type == SQL_TEXT || type == SQL_VARYING;
        dates[i] = type == SQL_TYPE_DATE;
        if (text)
            characters[i] = std::max(length / bytesPerCharacter(original->getCharSet(&s, i)), 1u);
        builder->setType(&s, i, SQL_VARYING + 1);
        builder->setCharSet(&s, i, kCharsetUtf8);
        builder->setScale(&s, i, 0);
        // Room for the item's characters in UTF-8, and no more: the engine
        // handles every byte of a message, so an attachment in UTF-8, which
        // describes its texts in UTF-8 already, would otherwise fetch each
        // row into four times the room it needs.
        builder->setLength(&s, i, text ? std::min(characters[i] * 4, kMaxVarying) : 64);
        const char* alias = original->getAlias(&s, i);
        names_ << QString::fromUtf8(alias && *alias ? alias : original->getField(&s, i));
    }
    metadata_ = builder->getMetadata(&s);
    builder->release();
    length_ = metadata_->getMessageLength(&s);
    fields_.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        fields_[i].offset = metadata_->getOffset(&s, i);
        fields_[i].nullOffset = metadata_->getNullOffset(&s, i);
        fields_[i].length = metadata_->getLength(&s, i);
        fields_[i].date = dates[i];
        fields_[i].characters = characters[i];
    }
}

QString Message::read(const unsigned char* buffer, size_t i, const QString* same) const {
    const MessageField& f = fields_[i];
    if (*reinterpret_cast<const short*>(buffer + f.nullOffset)) return {};
    unsigned short size;
    std::memcpy(&size, buffer + f.offset, sizeof size);
    const char* bytes = reinterpret_cast<const char*>(buffer + f.offset + 2);
    // Rows read one after the other repeat most of their texts (codes, flags,
    // dates kept as text): such a text costs no memory of its own.
    if (same && size > 0 && !f.date && !same->isEmpty() &&
        QAnyStringView::equal(*same, QUtf8StringView(bytes, size)))
        return *same;
    QString value = QString::fromUtf8(bytes, size);
    if (value.isNull()) value = QLatin1String("");
    return f.date ? isoToProgramDate(value) : value;
}

void Message::write(unsigned char* buffer, size_t i, const QString& value) const {
    const MessageField& f = fields_[i];
    char iso[10];
    const bool noDate = f.date && (value.isEmpty() || value == QLatin1String("00/00/0000"));
    const short null = value.isNull() || noDate ? -1 : 0;
    std::memcpy(buffer + f.nullOffset, &null, sizeof null);
    if (null) return;
    char* const text = reinterpret_cast<char*>(buffer + f.offset + 2);
    qsizetype size;
    if (f.date && programToIsoDate(value, iso)) {
        size = sizeof iso;
        std::memcpy(text, iso, sizeof iso);
    } else if (value.size() * 3 <= f.length) {
        // Encoded in place: a character of UTF-16 takes at most 3 bytes.
        QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        size = utf8.appendToBuffer(text, value) - text;
    } else {
        const QByteArray bytes = value.toUtf8();
        if (static_cast<unsigned>(bytes.size()) > f.length)
            throw Error(QStringLiteral("Valor longo demais para o parâmetro %1").arg(i + 1));
        size = bytes.size();
        std::memcpy(text, bytes.constData(), bytes.size());
    }
    const unsigned short length = static_cast<unsigned short>(size);
    std::memcpy(buffer + f.offset, &length, sizeof length);
}

}  // namespace zv::sql
