/*
 * Builds the descriptors of the parameter database's views, registers them in the module and binds
 * the named View references to them by position. It also runs the two connections: the parameter
 * connection comes straight from its connection file, and the data connection comes from the same
 * kind of file with its DataBase line set to the work group's database. Disconnecting the data
 * database first closes every registered module's views and runs the registered callbacks. The
 * selection helpers re-query a view with a command text and parameters whose values pass through
 * emMaiusculas.
 */
#include "database/zvddad.h"

#include "database/operations.h"
#include "general/falhas.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "general/xxuger.h"
#include "platform/os/textfile.h"
#include "platform/sql/parameters.h"

namespace zv {

const QString TZvmdad::kArquivoP = QStringLiteral("\\Drumo\\ZvCnv\\ZolvanP.INI");
const QString TZvmdad::kArquivoD = QStringLiteral("\\Drumo\\ZvCnv\\ZolvanD.INI");

namespace {

// The lines of a connection file; one that cannot be read is named.
QStringList linhasConexao(const QString& arquivo) {
    try {
        return os::readLines(arquivo);
    } catch (const Error& e) {
        // The library's message is kept, and the connection file's name is added so the caller can
        // tell which file failed.
        throw Error(falhaArquivoConexao(arquivo, e.message()));
    }
}

// Positions in the order definicoes() appends the views; the constructor indexes views() with
// them, so adding, removing or reordering a view in definicoes must change this enum the same way.
enum ViewIndex {
    ViewZvtCnv1,
    ViewZvtcnv1X,
    ViewZvtcnv1Y,
    ViewZvtcnv2,
    ViewZvtcnv3,
    ViewZvtCnv4,
    ViewZvtpar,
    ViewZvtcam
};

// Every field-map view shares table ZVTCNV1 and key NOMCAM; only the name, command and fields
// differ.
ViewDef mapa(const QString& name, const QString& command, QList<ds::FieldDef> fields) {
    return visao(name, QStringLiteral("ZVTCNV1"), command, std::move(fields),
                 {QStringLiteral("NOMCAM")});
}

// zvtpar LeituraProcedimento: the description of a code, from the database's procedure.
Operation descricaoParametro() {
    // The keys arrive as {IDENTI, CODIGO} from acessa_zvtpar; the answer is the procedure's first
    // output, and value(0) on an empty output list gives a null string.
    return [](Access& a) {
        const QStringList out = a.view.query().connection()->executeProcedure(
            QStringLiteral("ACESSA_ZVTPAR"), {a.key(0), a.key(1)});
        a.ret = out.value(0);
        // A null answer becomes an empty but non-null string.
        if (a.ret.isNull()) a.ret = QLatin1String("");
    };
}

// zvtcam Restringe: the catalogue restricted to the values given.
SelectBuilder selecaoCampos() {
    // Only non-empty keys become conditions. For keys {"A1", "", "03"} the text is "Select * from
    // ZVTCAM Where  CODCAM=:xCodCam AND SUBGRU=:xSubGru ORDER BY CODCAM", with two parameters;
    // with all keys empty there is no Where and the whole table is read.
    return [](const QStringList& keys, sql::Params& params) {
        // The two arrays are parallel, and index i is also the key's position.
        static const char* columns[] = {"CODCAM", "CODGRU", "SUBGRU"};
        static const char* names[] = {"xCodCam", "xCodGru", "xSubGru"};
        QStringList conditions;
        for (int i = 0; i < 3; ++i) {
            if (keys.value(i).isEmpty()) continue;
            conditions << QStringLiteral(" %1=:%2").arg(QLatin1String(columns[i]),
                                                        QLatin1String(names[i]));
            params << sql::Param{QLatin1String(names[i]), keys.value(i)};
        }
        QString text = QStringLiteral("Select * from ZVTCAM");
        if (!conditions.isEmpty())
            text += QStringLiteral(" Where ") + conditions.join(QStringLiteral(" AND"));
        return text + QStringLiteral(" ORDER BY CODCAM");
    };
}

}  // namespace

// The order of appends must match ViewIndex.
QList<ViewDef> TZvmdad::definicoes() {
    using ds::FieldDef;
    QList<ViewDef> defs;
    const QString mapaOrdem = QStringLiteral("Select * from ZVTCNV1 Order By NOMCAM");
    defs << mapa(QStringLiteral("ZvtCnv1"), mapaOrdem,
                 {{"NOMCAM", 12, true},
                  {"TIPCAM", 2},
                  {"TAMCAM", 3},
                  {"INICAM", 3},
                  {"FINCAM", 3},
                  {"LOCCAM", 10},
                  {"NEWCAM", 10},
                  {"TABCNV", 12}});
    defs << mapa(QStringLiteral("zvtcnv1X"), mapaOrdem,
                 {{"NOMCAM", 14},
                  {"TIPCAM", 4},
                  {"TAMCAM", 5},
                  {"INICAM", 5},
                  {"FINCAM", 5},
                  {"LOCCAM", 12},
                  {"NEWCAM", 12}});
    defs << mapa(QStringLiteral("zvtcnv1Y"),
                 QStringLiteral("select * from ZVTCNV1 where NOMCAM LIKE :xIdenti Order By NOMCAM"),
                 {{"NOMCAM", 14},
                  {"TIPCAM", 4},
                  {"TAMCAM", 5},
                  {"INICAM", 5},
                  {"FINCAM", 5},
                  {"LOCCAM", 12},
                  {"NEWCAM", 12},
                  {"TABCNV", 10}});

    defs << visao(QStringLiteral("zvtcnv2"), QStringLiteral("ZVTCNV2"),
                  QStringLiteral("select * from ZVTCNV2 order By CODREG"),
                  {{"CODREG", 6, true}, {"DESCRI", 30}, {"CODOPC", 4}}, {QStringLiteral("CODREG")});

    defs << visao(QStringLiteral("zvtcnv3"), QStringLiteral("ZVTCNV3"),
                  QStringLiteral("select * from ZVTCNV3 order By CAMPID"),
                  {{"CAMPID", 10, true}, {"CAMPDE", 10}, {"CAMPPA", 10}, {"OBSERV", 30}},
                  {QStringLiteral("CAMPID"), QStringLiteral("CAMPDE")});

    // ZvtCnv4 holds 20 fields in this order: IDEREG, DESTAB, NOMTAB1, NOMTAB1X … NOMTAB5X, CODREG,
    // IDECHA1…IDECHA4, IDESEQ, IDEPER, IDEFOL.
    QList<FieldDef> leiaute = {{"IDEREG", 10, true}, {"DESTAB", 30}};
    for (int n = 1; n <= 5; ++n)
        leiaute << FieldDef{QStringLiteral("NOMTAB%1").arg(n), 12}
                << FieldDef{QStringLiteral("NOMTAB%1X").arg(n), 12};
    leiaute << FieldDef{"CODREG", 10};
    for (int n = 1; n <= 4; ++n)
        leiaute << FieldDef{QStringLiteral("IDECHA%1").arg(n), 12};
    leiaute << FieldDef{"IDESEQ", 12} << FieldDef{"IDEPER", 12} << FieldDef{"IDEFOL", 12};
    defs << visao(QStringLiteral("ZvtCnv4"), QStringLiteral("ZVTCNV4"),
                  QStringLiteral("select * from ZVTCNV4  Order By IDEREG"), leiaute,
                  {QStringLiteral("IDEREG")});

    ViewDef par = visao(QStringLiteral("zvtpar"), QStringLiteral("ZVTPAR"),
                        QStringLiteral("Select * from ZVTPAR Order By IDENTI,CODIGO"),
                        {{"IDENTI", 6, true}, {"CODIGO", 10, true}, {"DESCRI", 80}},
                        {QStringLiteral("IDENTI"), QStringLiteral("CODIGO")});
    par.plainAnswersOk = false;
    par.applyAtOnce = false;  // applied only by baixa_zvtpar
    op::addStandard(par, {.undo = op::Undo::DeleteOnlyWhileEditing});
    // These assignments come after addStandard, so for each of these codes the entry set here is
    // the one that stays.
    par.operations[acesso::LeituraProcedimento] = descricaoParametro();
    // Restringe binds key 0 (IDENTI) to :xIdeTab, so CODIGO plays no part in this selection.
    par.operations[acesso::Restringe] = op::requery(op::command(
        QStringLiteral("Select * from ZVTPAR Where IDENTI=:xIdeTab Order By IDENTI,CODIGO"),
        {{QStringLiteral("xIdeTab"), 0}}));
    par.operations[acesso::TabelaInteira] = op::defaultSelection();
    defs << par;

    ViewDef cam = visao(QStringLiteral("zvtcam"), QStringLiteral("ZVTCAM"),
                        QStringLiteral("Select * from ZVTCAM Order By CODCAM"),
                        {{"CODCAM", 8, true},
                         {"CODGRU", 3},
                         {"SUBGRU", 4},
                         {"DESCRI", 40},
                         {"TABELA", 10},
                         {"IDENTI", 10},
                         {"TAMCAM", 4},
                         {"TIPCAM", 2},
                         {"TIPKEY", 2},
                         {"CMPEXT", 8},
                         {"MASCAM", 40}},
                        {QStringLiteral("CODCAM")});
    // The keys are replaced after visao, which named only CODCAM, so that the three values of
    // acessa_zvtcam each have a column.
    cam.keys = {QStringLiteral("CODCAM"), QStringLiteral("CODGRU"), QStringLiteral("SUBGRU")};
    cam.applyAtOnce = false;  // applied only by baixa_zvtcam
    op::addStandard(cam, {.undo = op::Undo::DeleteOnlyWhileEditing});
    cam.operations[acesso::Localiza] = op::locate(true, 1);
    cam.operations[acesso::IncluiComChave] = op::insertWithKey(1);
    // Restringe builds its text from selecaoCampos, leaving out every empty key.
    cam.operations[acesso::Restringe] = op::requery(selecaoCampos(), op::Answer::Leave);
    cam.operations[acesso::TabelaInteira] = op::defaultSelection();
    defs << cam;
    return defs;
}

namespace {
// Registers every descriptor in the module and returns them; the constructor uses it only for this
// side effect.
QList<ViewDef> withViews(DataModule& module) {
    QList<ViewDef> defs = TZvmdad::definicoes();
    for (const ViewDef& d : defs)
        module.addView(d);
    return defs;
}
}  // namespace

// The comma expression in ZvtCnv1's initializer runs withViews before the first lookup. The
// references are declared in this same order, so every later views()[i] finds the views already
// registered.
TZvmdad::TZvmdad()
    : DataModule(&SGDBZolvanP),
      ZvtCnv1((withViews(*this), *views()[ViewZvtCnv1])),
      zvtcnv1X(*views()[ViewZvtcnv1X]),
      zvtcnv1Y(*views()[ViewZvtcnv1Y]),
      zvtcnv2(*views()[ViewZvtcnv2]),
      zvtcnv3(*views()[ViewZvtcnv3]),
      ZvtCnv4(*views()[ViewZvtCnv4]),
      zvtpar(*views()[ViewZvtpar]),
      zvtcam(*views()[ViewZvtcam]) {}

TZvmdad::~TZvmdad() {
    // The registered modules and callbacks may be gone already (they are
    // created after this module, so they are destroyed before it); each
    // closes its own views.
    modulos_.clear();
    aoDesconectar_.clear();
    // With both lists already empty, the esqueceDados inside DesconectarZolvanD runs nothing.
    // Views are closed before their connections go, and any exception is dropped so the destructor
    // never throws.
    try {
        DataModuleDestroy();
        DesconectarZolvanD();
        DesconectarZolvanP();
    } catch (...) {
    }
}

void TZvmdad::DataModuleDestroy() {
    // zvtpar is not in this list.
    for (View* v : {&zvtcam, &ZvtCnv1, &zvtcnv1X, &zvtcnv1Y, &zvtcnv2, &zvtcnv3, &ZvtCnv4})
        v->fecha();
}

// ---- connections ----

void TZvmdad::ConectarZolvanP() {
    // An open connection is reported and dropped, then opened again with the parameters read fresh
    // from the file.
    if (SGDBZolvanP.isConnected()) {
        Mostra_Aviso(QStringLiteral("ZolvanP.FDB já Conectado"), QStringLiteral("S"));
        DesconectarZolvanP();
    }
    // A failure to read the file throws from here, before any connect, and leaves the connection
    // closed.
    SGDBZolvanP.setParameters(linhasConexao(kArquivoP));
    try {
        SGDBZolvanP.connect();
    } catch (const Error& e) {
        const QString banco = SGDBZolvanP.parameters().value(QStringLiteral("DataBase"));
        throw sql::Error(falhaBancoParametros(
            banco, kArquivoP,
            textoBiblioteca(e.message(), sql::Connection::resolveDatabase(banco))));
    }
}

// Only the copy changes. For lines {"User=x", "DataBase=old"} and "grp.fdb" the result is
// {"User=x", "DataBase=grp.fdb"}; an empty name gives {"User=x"}; without a DataBase line the new
// one is appended at the end.
QStringList TZvmdad::parametrosDados(const QStringList& linhas, const QString& arquivoDados) {
    QStringList lista = linhas;
    const int linha = sql::ParameterList(lista).indexOf(QStringLiteral("DataBase"));
    const QString nova = QStringLiteral("DataBase=") + arquivoDados;
    if (arquivoDados.isEmpty()) {
        if (linha >= 0) lista.removeAt(linha);
    } else if (linha >= 0) {
        lista[linha] = nova;
    } else {
        lista << nova;
    }
    return lista;
}

void TZvmdad::ConectarZolvanD() {
    if (SGDBZolvanD.isConnected()) {
        Mostra_Aviso(QStringLiteral("ZolvanD.GDB já Conectado"), QStringLiteral("S"));
        DesconectarZolvanD();
    }
    // A group file without its database line names no database: the
    // connection would go to whatever the connection file names, or nowhere.
    if (Arquivo_Dados.trimmed().isEmpty()) throw Error(falhaGrupoSemBanco(Arquivo_Grupo));
    SGDBZolvanD.setParameters(parametrosDados(linhasConexao(kArquivoD), Arquivo_Dados));
    try {
        SGDBZolvanD.connect();
    } catch (const Error& e) {
        throw sql::Error(falhaBancoDados(
            Arquivo_Dados, Arquivo_Grupo,
            textoBiblioteca(e.message(), sql::Connection::resolveDatabase(Arquivo_Dados))));
    }
}

void TZvmdad::DesconectarZolvanP() {
    if (SGDBZolvanP.isConnected()) SGDBZolvanP.disconnect();
}

void TZvmdad::DesconectarZolvanD() {
    // Nothing read from this group's database may stay behind for the next.
    esqueceDados();
    if (SGDBZolvanD.isConnected()) SGDBZolvanD.disconnect();
}

void TZvmdad::esqueceDados() {
    // Modules are closed first; then the callbacks run in ascending number order, the order
    // std::map keeps.
    for (DataModule* m : modulos_)
        m->closeAll();
    for (const auto& [numero, acao] : aoDesconectar_)
        acao();
}

void TZvmdad::ExSQLZolvanD(const QString& comando) {
    SGDBZolvanD.execute(comando);
}

void TZvmdad::registraModulo(DataModule* modulo) {
    // Registering a module again has no effect, so each module is closed once per esqueceDados.
    if (!modulos_.contains(modulo)) modulos_ << modulo;
}

int TZvmdad::aoDesconectarDados(std::function<void()> acao) {
    // Numbers start at 1 and grow with each call, so a number handed out is not handed out again;
    // erasing a number that is not present does nothing.
    aoDesconectar_.emplace(++proximaAcao_, std::move(acao));
    return proximaAcao_;
}

void TZvmdad::esqueceAcao(int numero) {
    aoDesconectar_.erase(numero);
}

// ---- selections ----

namespace {
// Closes the view, takes the command text and its parameters (each value in
// upper case), and opens it again.
void seleciona(View& v, const QString& texto,
               const QList<std::pair<QString, QString>>& parametros) {
    sql::Params params;
    for (const auto& [nome, valor] : parametros)
        params << sql::Param{nome, emMaiusculas(valor)};
    v.requery(texto, params);
}
}  // namespace

void TZvmdad::Seleciona_zvtcnv1X(const QString& tabela) {
    // A null table is turned into an empty string before binding.
    seleciona(zvtcnv1X, QStringLiteral("Select * from ZVTCNV1 where LOCCAM = :xTabela"),
              {{QStringLiteral("xTabela"), tabela.isNull() ? QLatin1String("") : tabela}});
}

void TZvmdad::Seleciona_zvtcnv1Xb(const QString& identificador, const QString& tabela) {
    QString texto = QStringLiteral("Select * from ZVTCNV1 where (NOMCAM LIKE :xIdenti)");
    QList<std::pair<QString, QString>> parametros{
        {QStringLiteral("xIdenti"), identificador.isNull() ? QLatin1String("") : identificador}};
    // Without a table, only the NOMCAM pattern restricts the rows.
    if (!tabela.isEmpty()) {
        texto += QStringLiteral(" AND (LOCCAM = :xTabela)");
        parametros << std::pair{QStringLiteral("xTabela"), tabela};
    }
    seleciona(zvtcnv1X, texto, parametros);
}

void TZvmdad::SetRange_zvtcnv1Xb(const QString& prefixo) {
    if (prefixo.isEmpty()) {
        zvtcnv1X.data().cancelRange();
        return;
    }
    // A record's fields are the names of the prefix followed by a letter:
    // from prefix + "A" up to every name that begins with prefix + "Z"
    // ("T01-ZERDEM" included), which all sort before prefix + "Z" + U+FFFF.
    zvtcnv1X.data().setRange({prefixo + QLatin1Char('A')},
                             {prefixo + QLatin1Char('Z') + QChar(0xFFFF)});
}

void TZvmdad::Seleciona_zvtcnv1Y(const QString& identificador) {
    if (identificador.isEmpty()) {
        seleciona(zvtcnv1Y, QStringLiteral("Select * from ZVTCNV1 Order By NOMCAM"), {});
        return;
    }
    QString texto = QStringLiteral("Select * from ZVTCNV1 Where (NOMCAM LIKE :xIdenti)");
    QList<std::pair<QString, QString>> parametros{{QStringLiteral("xIdenti"), identificador}};
    // The comparison is case-sensitive and happens before seleciona applies emMaiusculas, so "t12"
    // gets no T13 clause. "T12" selects NOMCAM LIKE 'T12' or LIKE 'T13'.
    if (identificador == QLatin1String("T12")) {
        texto += QStringLiteral(" or (NOMCAM LIKE :xIdenti2)");
        parametros << std::pair{QStringLiteral("xIdenti2"), QStringLiteral("T13")};
    }
    seleciona(zvtcnv1Y, texto + QStringLiteral(" Order By NOMCAM"), parametros);
}

namespace {
// An empty value drops the condition and reads every row. For example, Seleciona_zvtcnv2("R%")
// gives "Select * From ZVTCNV2 Where CODREG LIKE :xIdenti ORDER BY codreg".
void selecionaPor(View& v, const QString& inicio, const QString& condicao, const QString& ordem,
                  const QString& valor) {
    if (valor.isEmpty())
        seleciona(v, inicio + ordem, {});
    else
        seleciona(v, inicio + condicao + ordem, {{QStringLiteral("xIdenti"), valor}});
}
}  // namespace

void TZvmdad::Seleciona_zvtcnv2(const QString& identificador) {
    selecionaPor(zvtcnv2, QStringLiteral("Select * From ZVTCNV2"),
                 QStringLiteral(" Where CODREG LIKE :xIdenti"), QStringLiteral(" ORDER BY codreg"),
                 identificador);
}

// The condition is the complement of Seleciona_zvtcnv2's, but an empty value still reads every
// row.
void TZvmdad::Seleciona2_zvtcnv2(const QString& identificador) {
    selecionaPor(zvtcnv2, QStringLiteral("Select * From ZVTCNV2"),
                 QStringLiteral(" Where CODREG NOT LIKE :xIdenti"),
                 QStringLiteral(" ORDER BY CODREG"), identificador);
}

void TZvmdad::Seleciona_zvtcnv3(const QString& grupo) {
    // Matches CAMPID exactly, while Seleciona2_zvtcnv3 matches it as a LIKE pattern.
    selecionaPor(zvtcnv3, QStringLiteral("Select * From ZVTCNV3"),
                 QStringLiteral(" Where CAMPID=:xIdenti"), QStringLiteral(" ORDER BY CAMPID"),
                 grupo);
}

void TZvmdad::Seleciona2_zvtcnv3(const QString& grupo) {
    selecionaPor(zvtcnv3, QStringLiteral("Select * From ZVTCNV3"),
                 QStringLiteral(" Where CAMPID LIKE :xIdenti"), QStringLiteral(" ORDER BY CAMPID"),
                 grupo);
}

void TZvmdad::Seleciona_zvtcnv4(const QString& identificador) {
    selecionaPor(ZvtCnv4, QStringLiteral("Select * From ZVTCNV4"),
                 QStringLiteral(" Where IDEREG LIKE :xIdenti"), QStringLiteral(" ORDER BY IDEREG"),
                 identificador);
}

// ---- access operations ----

void TZvmdad::acessa_zvtpar(int Operacao_Acesso, const QString& IDENTI, const QString& CODIGO,
                            QString& Retorno_Acesso) {
    zvtpar.acessa(Operacao_Acesso, {IDENTI, CODIGO}, Retorno_Acesso);
}

void TZvmdad::fecha_zvtcam() {
    zvtcam.fecha();
    // Whatever command text a Restringe left on the query, the descriptor's own command is set
    // back for the next open.
    zvtcam.query().setCommandText(zvtcam.def().command);
}

void TZvmdad::acessa_zvtcam(int Operacao_Acesso, const QString& CODCAM, const QString& CODGRU,
                            const QString& SUBGRU, QString& Retorno_Acesso) {
    // The key order must match cam.keys and the parallel arrays in selecaoCampos.
    zvtcam.acessa(Operacao_Acesso, {CODCAM, CODGRU, SUBGRU}, Retorno_Acesso);
}

}  // namespace zv
