#pragma once

// Rows written and read through the Firebird client library's own object
// interface, without our SQL layer: what the engine itself does with them,
// against which the benchmarks measure the layer and the conversions.
//
// Writing: one prepared INSERT per table, its input message laid out once as
// the statement describes it (texts as VARCHAR in the attachment's UTF-8,
// dates as DATE), each row's values copied into that buffer and executed.
// The values are made into the message's bytes before the timing starts
// (`Imagens`), so a measurement holds the client library and the engine
// alone. Reading: a select per table fetched into the statement's own
// output buffer, each row copied into plain memory.

#include <firebird/Interface.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/sql/firebird.h"

namespace zv::bancada::direto {

// The master interface, a status per call and the text of a failure are the
// layer's own (platform/sql/firebird.h): the same calls our connections make
// before any statement, none of the layer's work on rows.
using sql::master;

// The library's text of a failure, for a benchmark's error.
inline std::string textoDaFalha(const Firebird::FbException& e) {
    return sql::statusText(e.getStatus()).toStdString();
}

// The layout of one item of a message.
struct Item {
    unsigned tipo = 0;  // without the nullable bit
    unsigned deslocamento = 0;
    unsigned nulo = 0;
    unsigned tamanho = 0;
};

inline std::vector<Item> itensDe(Firebird::IMessageMetadata* m) {
    sql::Status s;
    std::vector<Item> itens(m->getCount(&s));
    for (unsigned i = 0; i < itens.size(); ++i)
        itens[i] = {m->getType(&s, i) & ~1u, m->getOffset(&s, i), m->getNullOffset(&s, i),
                    m->getLength(&s, i)};
    return itens;
}

// A database attached as our connections attach it (the embedded engine,
// user SYSDBA, texts in UTF-8), and its transactions as our write
// transactions start them (read committed, record version, waiting).
class Banco {
  public:
    explicit Banco(const QString& arquivo) {
        sql::Status s;
        Firebird::IXpbBuilder* dpb =
            master()->getUtilInterface()->getXpbBuilder(&s, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&s, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&s, isc_dpb_lc_ctype, "UTF8");
        const QByteArray caminho = arquivo.toUtf8();
        anexo_ = master()->getDispatcher()->attachDatabase(
            &s, caminho.constData(), dpb->getBufferLength(&s), dpb->getBuffer(&s));
        dpb->dispose();
        Firebird::IXpbBuilder* tpb =
            master()->getUtilInterface()->getXpbBuilder(&s, Firebird::IXpbBuilder::TPB, nullptr, 0);
        for (const unsigned char tag :
             {isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait, isc_tpb_write})
            tpb->insertTag(&s, tag);
        const unsigned char* bytes = tpb->getBuffer(&s);
        tpb_.assign(bytes, bytes + tpb->getBufferLength(&s));
        tpb->dispose();
    }
    ~Banco() {
        if (!anexo_) return;
        try {
            sql::Status s;
            anexo_->detach(&s);
        } catch (const Firebird::FbException&) {
            anexo_->release();
        }
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    Firebird::IAttachment* anexo() const { return anexo_; }
    Firebird::ITransaction* inicia() {
        sql::Status s;
        return anexo_->startTransaction(&s, static_cast<unsigned>(tpb_.size()), tpb_.data());
    }

  private:
    Firebird::IAttachment* anexo_ = nullptr;
    std::vector<unsigned char> tpb_;
};

// The values of one table's rows as the bytes of the INSERT's message: per
// row and column, NULL, or the UTF-8 text, or the date the engine keeps.
struct Imagens {
    QString tabela;
    QStringList colunas;
    struct Valor {
        bool nulo = true;
        QByteArray texto;
        ISC_DATE data = 0;
    };
    std::vector<std::vector<Valor>> linhas;
};

// The rows as they are read back through our layer (texts, a null text
// for NULL, dates as "dd/mm/yyyy"), made into the messages' values. A
// column is a date when the table declares it one (`datas`, per table).
template <typename Tabelas, typename EhData>
std::vector<Imagens> imagensDe(const Tabelas& tabelas, const EhData& ehData) {
    Firebird::IUtil* util = master()->getUtilInterface();
    std::vector<Imagens> todas;
    for (const auto& t : tabelas) {
        Imagens im{t.tabela, t.colunas, {}};
        std::vector<bool> datas;
        for (const QString& c : t.colunas)
            datas.push_back(ehData(t.tabela, c));
        for (const QStringList& linha : t.linhas) {
            std::vector<Imagens::Valor> valores(linha.size());
            for (qsizetype c = 0; c < linha.size(); ++c) {
                const QString& v = linha[c];
                Imagens::Valor& destino = valores[c];
                if (v.isNull()) continue;
                destino.nulo = false;
                if (!datas[c]) {
                    destino.texto = v.toUtf8();
                    continue;
                }
                if (v.size() != 10) throw std::runtime_error("not a date: " + v.toStdString());
                destino.data = util->encodeDate(v.mid(6, 4).toUInt(), v.mid(3, 2).toUInt(),
                                                v.left(2).toUInt());
            }
            im.linhas.push_back(std::move(valores));
        }
        todas.push_back(std::move(im));
    }
    return todas;
}

// Inserts the rows, `porTransacao` to a commit, each table through one
// INSERT prepared once and one message buffer. Answers the rows inserted.
inline int insere(Banco& banco, const std::vector<Imagens>& tabelas, int porTransacao) {
    sql::Status s;
    int n = 0;
    Firebird::ITransaction* tr = nullptr;
    int naTransacao = 0;
    try {
        tr = banco.inicia();
        for (const Imagens& t : tabelas) {
            QStringList marcas;
            for (qsizetype i = 0; i < t.colunas.size(); ++i)
                marcas << QStringLiteral("?");
            const QByteArray insert =
                QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(t.tabela, t.colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')))
                    .toUtf8();
            Firebird::IStatement* st = banco.anexo()->prepare(
                &s, tr, 0, insert.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
            Firebird::IMessageMetadata* meta = st->getInputMetadata(&s);
            const std::vector<Item> itens = itensDe(meta);
            std::vector<unsigned char> mensagem(meta->getMessageLength(&s));
            unsigned char* const m = mensagem.data();
            for (const std::vector<Imagens::Valor>& linha : t.linhas) {
                for (size_t c = 0; c < itens.size(); ++c) {
                    const Item& it = itens[c];
                    const Imagens::Valor& v = linha[c];
                    const short nulo = v.nulo ? -1 : 0;
                    std::memcpy(m + it.nulo, &nulo, sizeof nulo);
                    if (v.nulo) continue;
                    if (it.tipo == SQL_TYPE_DATE) {
                        std::memcpy(m + it.deslocamento, &v.data, sizeof v.data);
                    } else {
                        const unsigned short tamanho = static_cast<unsigned short>(v.texto.size());
                        std::memcpy(m + it.deslocamento, &tamanho, sizeof tamanho);
                        std::memcpy(m + it.deslocamento + 2, v.texto.constData(), tamanho);
                    }
                }
                st->execute(&s, tr, meta, m, nullptr, nullptr);
                ++n;
                if (++naTransacao == porTransacao) {
                    tr->commit(&s);
                    tr = banco.inicia();
                    naTransacao = 0;
                }
            }
            meta->release();
            st->free(&s);
        }
        tr->commit(&s);
    } catch (const Firebird::FbException& e) {
        if (tr) tr->release();
        throw std::runtime_error(textoDaFalha(e));
    }
    return n;
}

// Selects prepared once on a database and run again and again, as our
// connection keeps the statements of the views it reads.
class Leitor {
  public:
    explicit Leitor(Banco& banco) : banco_(banco) {}
    ~Leitor() {
        for (Preparado& p : preparados_) {
            try {
                sql::Status s;
                p.meta->release();
                p.comando->free(&s);
            } catch (const Firebird::FbException&) {
                p.comando->release();
            }
        }
    }
    Leitor(const Leitor&) = delete;
    Leitor& operator=(const Leitor&) = delete;

    // Runs each select in a read transaction of its own and copies every row
    // it fetches into plain memory, the rows of one select one after the
    // other in one block. Answers the rows read.
    int le(const QStringList& selects, std::vector<std::vector<unsigned char>>& memoria) {
        sql::Status s;
        int n = 0;
        memoria.clear();
        Firebird::ITransaction* tr = nullptr;
        try {
            for (const QString& select : selects) {
                tr = banco_.inicia();
                const Preparado& p = preparado(select, tr);
                std::vector<unsigned char> linhas;
                Firebird::IResultSet* cursor =
                    p.comando->openCursor(&s, tr, nullptr, nullptr, p.meta, 0);
                unsigned char* const m = mensagem_.data();
                while (cursor->fetchNext(&s, m) == Firebird::IStatus::RESULT_OK) {
                    // Per item a NULL flag, then what the item holds: a text's
                    // length and bytes (not the room its message gives it), a
                    // date's four bytes.
                    for (const Item& it : p.itens) {
                        short nulo;
                        std::memcpy(&nulo, m + it.nulo, sizeof nulo);
                        linhas.push_back(nulo ? 1 : 0);
                        if (nulo) continue;
                        unsigned tamanho = it.tamanho;
                        if (it.tipo == SQL_VARYING) {
                            unsigned short usado;
                            std::memcpy(&usado, m + it.deslocamento, sizeof usado);
                            tamanho = usado + 2u;
                        }
                        linhas.insert(linhas.end(), m + it.deslocamento,
                                      m + it.deslocamento + tamanho);
                    }
                    ++n;
                }
                cursor->close(&s);
                tr->commit(&s);
                tr = nullptr;
                memoria.push_back(std::move(linhas));
            }
        } catch (const Firebird::FbException& e) {
            if (tr) tr->release();
            throw std::runtime_error(textoDaFalha(e));
        }
        return n;
    }

  private:
    struct Preparado {
        QString texto;
        Firebird::IStatement* comando = nullptr;
        Firebird::IMessageMetadata* meta = nullptr;
        std::vector<Item> itens;
    };

    const Preparado& preparado(const QString& texto, Firebird::ITransaction* tr) {
        for (const Preparado& p : preparados_)
            if (p.texto == texto) return p;
        sql::Status s;
        const QByteArray utf8 = texto.toUtf8();
        Preparado p{texto,
                    banco_.anexo()->prepare(&s, tr, 0, utf8.constData(), 3,
                                            Firebird::IStatement::PREPARE_PREFETCH_METADATA),
                    nullptr,
                    {}};
        p.meta = p.comando->getOutputMetadata(&s);
        p.itens = itensDe(p.meta);
        mensagem_.resize(std::max<size_t>(mensagem_.size(), p.meta->getMessageLength(&s)));
        preparados_.push_back(std::move(p));
        return preparados_.back();
    }

    Banco& banco_;
    std::list<Preparado> preparados_;
    std::vector<unsigned char> mensagem_;
};

}  // namespace zv::bancada::direto
