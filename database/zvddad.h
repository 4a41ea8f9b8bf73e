#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <map>

#include "database/datamodule.h"
#include "platform/sql/connection.h"

namespace zv {

// The two database connections of the data converter and the views of the
// parameter database: the conversion maps (field map ZVTCNV1, record
// selection and settings ZVTCNV2, translation table ZVTCNV3, record layout
// ZVTCNV4), the parameter descriptions ZVTPAR and the field catalogue ZVTCAM.
class TZvmdad : public DataModule {
  public:
    TZvmdad();
    ~TZvmdad() override;

    // Connection files, on the drive root.
    static const QString kArquivoP;  // "\Drumo\ZvCnv\ZolvanP.INI"
    static const QString kArquivoD;  // "\Drumo\ZvCnv\ZolvanD.INI"

    sql::Connection SGDBZolvanP;  // parameter database
    sql::Connection SGDBZolvanD;  // the chosen work group's data database

    // Connect from the connection files; the data connection goes to
    // Arquivo_Dados, the database of the group file Arquivo_Grupo. A failure
    // raises zv::Error (sql::Error when the database refused) whose message
    // names the connection file, the database or the group file before the
    // library's text (general/falhas.h).
    void ConectarZolvanP();
    void ConectarZolvanD();
    void DesconectarZolvanP();
    void DesconectarZolvanD();
    void ExSQLZolvanD(const QString& comando);
    void DataModuleDestroy();

    // The parameter list of the data connection: the file's lines with the
    // DataBase line set to the group's database (removed when it is empty).
    static QStringList parametrosDados(const QStringList& linhas, const QString& arquivoDados);

    // The views of the data database's modules: a change of work group closes
    // them all, so nothing read from one group's database reaches another's.
    void registraModulo(DataModule* modulo);
    // Called when the data database is disconnected (caches of the converter).
    // Answers a number that takes the action back (esqueceAcao), for an owner
    // that goes before this module.
    int aoDesconectarDados(std::function<void()> acao);
    void esqueceAcao(int numero);
    // What a disconnection forgets, without disconnecting: every registered
    // module's views are closed and the callbacks run. After the data
    // database's rows changed behind the views (a deletion), nothing read
    // before reaches the next conversion.
    void esqueceDados();

    // Descriptors of the parameter database's views.
    static QList<ViewDef> definicoes();

    View& ZvtCnv1;
    View& zvtcnv1X;
    View& zvtcnv1Y;
    View& zvtcnv2;
    View& zvtcnv3;
    View& ZvtCnv4;
    View& zvtpar;
    View& zvtcam;

    void abre_zvtpar() { zvtpar.abre(); }
    void fecha_zvtpar() { zvtpar.fecha(); }
    int baixa_zvtpar() { return zvtpar.baixa(); }
    void acessa_zvtpar(int Operacao_Acesso, const QString& IDENTI, const QString& CODIGO,
                       QString& Retorno_Acesso);

    void abre_zvtcnv1() { ZvtCnv1.abre(); }
    void fecha_zvtcnv1() { ZvtCnv1.fecha(); }

    void abre_zvtcnv1X() { zvtcnv1X.abre(); }
    void fecha_zvtcnv1X() { zvtcnv1X.fecha(); }
    void Seleciona_zvtcnv1X(const QString& tabela);
    void Seleciona_zvtcnv1Xb(const QString& identificador, const QString& tabela);
    // Restricts the loaded rows to the names of the prefix followed by a
    // letter (an empty prefix shows them all again); no re-query.
    void SetRange_zvtcnv1Xb(const QString& prefixo);

    void abre_zvtcnv1Y() { zvtcnv1Y.abre(); }
    void fecha_zvtcnv1Y() { zvtcnv1Y.fecha(); }
    int baixa_zvtcnv1Y() { return zvtcnv1Y.baixa(); }
    void Seleciona_zvtcnv1Y(const QString& identificador);

    void abre_zvtcnv2() { zvtcnv2.abre(); }
    void fecha_zvtcnv2() { zvtcnv2.fecha(); }
    int baixa_zvtcnv2() { return zvtcnv2.baixa(); }
    void Seleciona_zvtcnv2(const QString& identificador);
    void Seleciona2_zvtcnv2(const QString& identificador);

    void abre_zvtcnv3() { zvtcnv3.abre(); }
    void fecha_zvtcnv3() { zvtcnv3.fecha(); }
    int baixa_zvtcnv3() { return zvtcnv3.baixa(); }
    void Seleciona_zvtcnv3(const QString& grupo);
    void Seleciona2_zvtcnv3(const QString& grupo);

    void abre_zvtcnv4() { ZvtCnv4.abre(); }
    void fecha_zvtcnv4() { ZvtCnv4.fecha(); }
    int baixa_zvtcnv4() { return ZvtCnv4.baixa(); }
    void Seleciona_zvtcnv4(const QString& identificador);

    void abre_zvtcam() { zvtcam.abre(); }
    void fecha_zvtcam();
    int baixa_zvtcam() { return zvtcam.baixa(); }
    void acessa_zvtcam(int Operacao_Acesso, const QString& CODCAM, const QString& CODGRU,
                       const QString& SUBGRU, QString& Retorno_Acesso);

  private:
    QList<DataModule*> modulos_;
    std::map<int, std::function<void()>> aoDesconectar_;
    int proximaAcao_ = 0;
};

}  // namespace zv
