// Lines the field maps cannot convert: the register's fixed items of the
// company-wide employee "9999999" (company fixed items, ZVMFXE), and the
// hour-class prices of KORVE and BALTRO: KORVE's price table (keyed-in record
// "40", kept in the translation table) and the employees' price rows (ZVCPRE).
#include "converter/engine/conversoes.h"
#include "converter/engine/grupos.h"
#include "converter/engine/leituras.h"
#include "converter/engine/modulos.h"
#include "converter/engine/servicos.h"
#include "converter/writers/movimento/comum.h"
#include "converter/writers/movimento/familiamovimento.h"
#include "database/zvdcad.h"
#include "database/zvddad.h"
#include "database/zvdmov.h"
#include "general/decimal.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

const QString kOK = QStringLiteral("OK");

// The month of a register line's period columns (yyyymm) as "yyyy-mm".
QString periodo(const QString& linha, int coluna) {
    return linha.mid(coluna - 1, 4) + u'-' + linha.mid(coluna + 3, 2);
}

// The year-month of a date of the register, empty when it holds none.
QString anoMesDe(const QString& data) {
    return Data_Zerada(data) ? QString() : Data_Para_AnoMes(data);
}

}  // namespace

// ---- company-wide fixed items ----

void FamiliaMovimento::Tratamento_Especial_ZVCFIX() {
    TZvmMov& mov = c_.modulos().mov;
    View& v = mov.zvmfxe();
    FieldPipeline& p = c_.pipeline();
    // The company's items take the sequences above the employees'.
    e_.Sequencia = Completa_Zeros(QString::number(leInteiro(e_.Sequencia) + 30), 4);
    QString r;
    mov.acessa_zvmfxe(acesso::Localiza, e_.Codigo_Empresa, e_.Sequencia, r);
    if (r == kOK)
        mov.acessa_zvmfxe(acesso::Edita, e_.Codigo_Empresa, e_.Sequencia, r);
    else
        mov.acessa_zvmfxe(acesso::IncluiComChave, e_.Codigo_Empresa, e_.Sequencia, r);

    // The fields of the record's own map ("C08-CODVER", ...).
    const QString prefixo = e_.Prefixo_Campos;
    e_.Codigo_Verba = p.Captura(prefixo + QStringLiteral("CODVER"), 0);
    if (e_.Codigo_Verba.isEmpty() || e_.Codigo_Verba <= QStringLiteral("0000")) {
        e_.Processar_Linha = false;
        return;
    }
    e_.Processar_Linha = true;
    const auto escreve = [&](const char* coluna, const QString& valor) {
        if (v.text(QLatin1String(coluna)) != valor) v.setText(QLatin1String(coluna), valor);
    };
    escreve("CODVER", e_.Codigo_Verba);
    c_.leituras().Ler_Verba();
    if (e_.Verba_Encontrada) {
        c_.leituras().Ler_NomVer();
        escreve("NOMVER", e_.Nome_Verba);
    } else {
        escreve("NOMVER", QStringLiteral("(*)") + p.Captura(prefixo + QStringLiteral("NOMVER"), 0));
        c_.Grava_ArqErr(u'(' + e_.Campo_Bruto + QStringLiteral(") Verba ") + e_.Codigo_Verba +
                        QStringLiteral(" Não Encontrada "));
    }
    for (const char* coluna : {"VALINI", "VALFIN"}) {
        e_.Campo_Lido = p.Captura(prefixo + QLatin1String(coluna), 0);
        Trata_DATA(e_);
        escreve(coluna, Formata_Data(e_.Campo_Convertido));
    }
    const struct {
        const char* coluna;
        int lidos, escritos;
    } valores[] = {{"QUAVER", 2, 2}, {"PREVER", 6, 6}, {"VALVER", 2, 2}, {"PERVER", 5, 6}};
    for (const auto& [coluna, lidos, escritos] : valores)
        movimento::escreveNumero(
            c_, v, QLatin1String(coluna),
            movimento::valor(p.Captura(prefixo + QLatin1String(coluna), 0), lidos, escritos));
    mov.acessa_zvmfxe(acesso::Posta, e_.Codigo_Empresa, e_.Sequencia, r);
}

// ---- hour-class prices ----

// What a register fixed-item line of an hour-class item carries, and the
// month and values of the price row being written.
struct FamiliaMovimento::HoraAula {
    QString item;    // as exported (columns 31-34)
    QString marca;   // "B" excludes the line
    QString inicio;  // first period, yyyy-mm
    QString fim;     // last period, "0000-00" when open
    QString quantidade, preco, nota;
    QString mes;  // of the row to write
};

FamiliaMovimento::HoraAula FamiliaMovimento::leHoraAula() {
    const QString& linha = e_.Linha_Atual;
    HoraAula h;
    h.item = linha.mid(30, 4);
    e_.Codigo_Verba = c_.pipeline().Converte_DePara(QStringLiteral("CODVER"), h.item);
    h.marca = linha.mid(91, 1);
    h.inicio = periodo(linha, 76);
    h.fim = periodo(linha, 84);
    h.quantidade = movimento::valor(linha.mid(92, 9), 2, 2);
    h.preco = movimento::valor(linha.mid(101, 15), 6, 6);
    // The note runs to column 168, or to the line's last character but one;
    // like every captured text, without the blanks that pad it.
    const QString nota =
        linha.size() >= 170 ? linha.mid(138, 30) : linha.mid(138, linha.size() - 1 - 138);
    h.nota = semBrancosNoFim(nota, Brancos::Espacos).toString();
    return h;
}

void FamiliaMovimento::Tratamento_Especial_ZVCFIX_HORA_AULA() {
    HoraAula h = leHoraAula();
    if (e_.Codigo_Verba <= QStringLiteral("0000") || h.marca == Sigla("B")) return;
    if (h.fim != Sigla("0000-00") && h.fim < grupos::kKorveInicioPrecos) return;
    if (!valoresHoraAulaLegiveis()) return;
    e_.Processar_Linha = true;
    c_.modulos().cad.abre_zvcpre();
    nomeHoraAula();

    // The months of the table's prices the employee was in the company.
    const QString datdem = c_.leituras().demissaoFuncionario();
    View& zvccad = c_.modulos().cad.zvccad();
    const bool registrado = zvccad.text(QStringLiteral("CODEMP")) == e_.Codigo_Empresa.str() &&
                            zvccad.text(QStringLiteral("CODCAD")) == e_.Codigo_Cadastro.str();
    const QString datadm = registrado ? zvccad.text(QStringLiteral("DATADM")) : QString();
    QString inicio =
        h.inicio > grupos::kKorveInicioPrecos ? h.inicio : QString(grupos::kKorveInicioPrecos);
    if (const QString admissao = anoMesDe(datadm); !admissao.isEmpty() && admissao > inicio)
        inicio = admissao;
    QString fim = h.fim > QStringLiteral("0000-00") ? h.fim : QString(grupos::kKorveFimPrecos);
    if (const QString demissao = anoMesDe(datdem); !demissao.isEmpty() && demissao < fim)
        fim = demissao;

    if (Decimal::le(h.preco) > Decimal()) {
        // A price of its own: one row from the first month.
        h.mes = inicio;
        Grava_ZvcPre_Hora_Aula(h);
    } else {
        // The price of each month from the table, written when it changes.
        for (QString mes = inicio; mes <= fim; mes = Soma_Meses(mes, QStringLiteral("1"))) {
            h.mes = mes;
            Ve_se_Grava_ZvcPre_Hora_Aula(h);
        }
    }
    if (h.fim > QStringLiteral("0000-00")) fechaHoraAula(h, fim);
}

void FamiliaMovimento::Tratamento_Especial_ZVCFIX_HORA_AULA_2() {
    HoraAula h = leHoraAula();
    if (e_.Codigo_Verba <= QStringLiteral("0000") || h.marca == Sigla("B")) return;
    if (!valoresHoraAulaLegiveis()) return;
    e_.Processar_Linha = true;
    nomeHoraAula();
    h.mes = h.inicio;
    Grava_ZvcPre_Hora_Aula(h);
    if (h.fim > QStringLiteral("0000-00")) fechaHoraAula(h, h.fim);
}

// A quantity or price with a character the DOS edition never writes there
// is reported, and the line writes none of its rows.
bool FamiliaMovimento::valoresHoraAulaLegiveis() {
    return movimento::valorLegivel(c_, QStringLiteral("QUAPRC"), 92, 9) &&
           movimento::valorLegivel(c_, QStringLiteral("VALPRC"), 101, 15);
}

// The name of the pay item, else the description of the line.
void FamiliaMovimento::nomeHoraAula() {
    c_.leituras().Ler_Verba();
    if (e_.Verba_Encontrada)
        c_.leituras().Ler_NomVer();
    else
        e_.Nome_Verba = semBrancosNoFim(e_.Linha_Atual.mid(35, 40), Brancos::Espacos).toString();
}

// The month after the last one closes the price: no quantity, no price.
void FamiliaMovimento::fechaHoraAula(HoraAula& h, const QString& ultimo) {
    h.mes = Soma_Meses(ultimo, QStringLiteral("1"));
    h.quantidade = h.preco = QStringLiteral("0,00");
    h.nota.clear();
    Grava_ZvcPre_Hora_Aula(h);
}

void FamiliaMovimento::Grava_ZvcPre_Hora_Aula(const HoraAula& h) {
    TZvmCad& cad = c_.modulos().cad;
    View& v = cad.zvcpre();
    QString r;
    cad.acessa_ZvcPre(acesso::Localiza, e_.Codigo_Empresa, e_.Codigo_Cadastro, e_.Codigo_Verba,
                      h.mes, r);
    if (r != kOK) {
        cad.acessa_ZvcPre(acesso::IncluiComChave, e_.Codigo_Empresa, e_.Codigo_Cadastro,
                          e_.Codigo_Verba, h.mes, r);
        v.setText(QStringLiteral("NOMPRC"), e_.Nome_Verba);
    } else {
        cad.acessa_ZvcPre(acesso::Edita, e_.Codigo_Empresa, e_.Codigo_Cadastro, e_.Codigo_Verba,
                          h.mes, r);
    }
    const auto escreve = [&](const QString& coluna, const QString& valor) {
        if (v.text(coluna) != valor) v.setText(coluna, valor);
    };
    escreve(QStringLiteral("QUAPRC"), h.quantidade);
    movimento::escreveNumero(c_, v, QStringLiteral("VALPRC"), h.preco);
    escreve(QStringLiteral("OBSPRC"), h.nota);
    cad.acessa_ZvcPre(acesso::Posta, e_.Codigo_Empresa, e_.Codigo_Cadastro, e_.Codigo_Verba, h.mes,
                      r);
}

// The table's price of the month, when it differs (as a number) from the
// price of the month before.
void FamiliaMovimento::Ve_se_Grava_ZvcPre_Hora_Aula(HoraAula& h) {
    const ItemHoraAula* item = itemHoraAula(itensHoraAulaKorve(), h.item);
    const QString slot = item ? QString(item->slot) : QStringLiteral("00");
    View& precos = c_.modulos().mapas.zvtcnv3;
    precos.abre();
    if (!precos.data().locate(QStringLiteral("CAMPID;CAMPDE"),
                              {QStringLiteral("TPRE") + e_.Codigo_Empresa,
                               u'P' + slot + h.mes.left(4) + h.mes.mid(5, 2)}))
        return;
    bool ok = false;
    const Decimal preco = Decimal::le(precos.text(QStringLiteral("CAMPPA")), &ok);
    if (!ok || preco == Decimal::le(h.preco)) return;
    h.preco = preco.texto(6);
    Grava_ZvcPre_Hora_Aula(h);
}

// ---- KORVE's price table ----

// A price line of the keyed-in file: the company's hour-class prices of a
// month, twenty slots of one of three groups, kept in the translation table
// as "TPRE" + company / "P" + slot + period.
void FamiliaMovimento::Trata_Registro_Precos_FPADIG() {
    const QString& linha = e_.Linha_Atual;
    const QString periodo = linha.mid(5, 6);
    if (linha.mid(11, 3) != Sigla("001") || periodo <= QStringLiteral("200712")) return;
    const QString empresa =
        c_.pipeline()
            .Converte_DePara(QStringLiteral("CODEMP"), Completa_Zeros(linha.mid(2, 3), 4))
            .left(4);
    const QString grupo = linha.mid(19, 1);
    const int base = grupo == Sigla("1") ? 20 : grupo == Sigla("2") ? 40 : 0;
    // A damaged price keeps the whole line out, its sound prices too.
    for (int i = 1; i <= 20; ++i)
        if (const int coluna = movimento::colunaIlegivel(linha, 25 + 15 * (i - 1), 15);
            coluna > 0) {
            movimento::relataIlegivel(c_, QStringLiteral("preço %1").arg(base + i), coluna);
            return;
        }
    View& v = c_.modulos().mapas.zvtcnv3;
    v.abre();
    ds::ClientDataSet& d = v.data();
    for (int i = 1; i <= 20; ++i) {
        const QString texto = linha.mid(25 + 15 * (i - 1), 15);
        if (texto <= QStringLiteral("000000000000000")) continue;
        const QString campid = QStringLiteral("TPRE") + empresa;
        const QString campde = u'P' + Completa_Zeros(QString::number(base + i), 2) + periodo;
        v.editaOuInsere(QStringLiteral("CAMPID;CAMPDE"), {campid, campde});
        e_.Campo_Bruto = texto;
        if (!movimento::escreveNumero(c_, v, QStringLiteral("CAMPPA"), Recebe_Valor(texto, 6))) {
            d.cancel();
            continue;
        }
        if (!d.modified()) {
            d.cancel();
            continue;
        }
        postaConta(v, [&] { d.post(); });
    }
}

}  // namespace zv
