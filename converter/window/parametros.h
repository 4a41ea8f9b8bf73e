#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zv {

class TZvmdad;

// The operator's settings, kept from one run of the program to the next as
// rows of ZVTCNV2 whose CODREG begins with "$" (one row a setting). Each
// member is named after the control it fills; the initial values are those a
// setting takes when it has no row.
struct Parametros {
    QString Ultimo_Grupo;                                             // $GRU
    QString EdDirTxt = QStringLiteral("\\Drumo\\ZvCnv");              // $DIR
    QString EdDirErr = QStringLiteral("\\Drumo\\ZvCnv\\ZvConv.ERR");  // $ERR
    bool CkParametro = false;                                         // $PAR
    bool CkCadastro = false;                                          // $CAD
    bool CkCadMensal = false;                                         // $CDS
    bool CkDigitado = false;                                          // $DIG
    bool Ckcalculado = false;                                         // $MOV
    QString EdCnvEmp = QStringLiteral("GERAL");                       // $EMP
    QString EdCnvFun = QStringLiteral("GERAL");                       // $FUN
    QString EdPerIni = QStringLiteral("00/0000");                     // $PRI
    QString EdPerFin = QStringLiteral("99/9999");                     // $PRF
    // $OPD: income-tax regime (item), tax on the salary advance, provisions
    int CkREGIRF = 2;
    bool CkIRADTO = true;
    bool CkCALPRV = true;
    // $CPD: the register defaults of a new employee
    bool CkADTSAL = true;
    bool CkPERICU = true;
    bool CkINSALU = true;
    bool CkADINOT = true;
    bool CkASSIDU = true;
    bool CkPRODUT = true;
    bool CkVTRANS = true;
    int RgTabCAUDEM = 0;                                  // $CAU (item); no row leaves it as it was
    QString EdTabVer = QStringLiteral("0000");            // $TBV
    QString EdTabBen = QStringLiteral("B000");            // $TBB
    bool CkDisFer = true;                                 // $FER1
    QString EdIniFer = QStringLiteral("10/2006");         // $FER1
    QString EdFolFer = QStringLiteral("41,42");           // $FER1
    QString EdVerAbo = QStringLiteral("1631,1639,7002");  // $FER2
    QString EdResPar = QStringLiteral("33");              // $RSC1
    int EdNivTom = 0;                                     // $TOM (item)
    bool CkEliNVS = false;                                // $NVX
    QString EdPerNVS = QStringLiteral("00-0000");         // $NVX
    bool CKEliDVC = false;                                // $DGX
    // Filter boxes of the record-selection page: $SNT, $SNC, $SNc, $SND, $SNM.
    bool CkTAB = false;
    bool CkCAD = false;
    bool CkCDS = false;
    bool CkDIG = false;
    bool CkMOV = false;
};

// One settings row as the table holds it.
struct LinhaParametro {
    QString CODREG;
    QString DESCRI;
    QString CODOPC;
};

// What the save writes for one setting: the columns to set (the others keep
// what the row has) and, for a row that has to be created, the title that
// goes into DESCRI when the value lies in CODOPC.
struct GravacaoParametro {
    QString CODREG;
    QString titulo;
    std::optional<QString> DESCRI;
    std::optional<QString> CODOPC;
};

// The settings the rows hold. Keys are compared exactly, letter case
// included ("$SNC" and "$SNc" are two settings); a row whose key is no
// setting is not read. RgTabCAUDEM keeps the given item when there is no
// $CAU row.
Parametros leParametrosDasLinhas(const QList<LinhaParametro>& linhas, int tabCaudemAtual);

// The rows that keep the settings, in the order they are saved.
QList<GravacaoParametro> gravaParametros(const Parametros& parametros);

// The settings whose value is longer than its column (DESCRI or CODOPC of
// ZVTCNV2), so that saving them keeps only the column's width: their keys.
QStringList parametrosCortados(const QList<GravacaoParametro>& gravacoes);
// The name the operator reads on the window for a setting's key ("$EMP" is
// "Empresa"); the key itself when it has none.
QString nomeParametro(const QString& chave);

// Database side, on the dataset zvtcnv2 of the parameter database.
// Selects the settings rows and answers them all.
QList<LinhaParametro> carregaLinhasParametro(TZvmdad& dad);
// Selects the settings rows and writes each setting into its row, creating
// the missing ones; every post reaches the database at once. A value longer
// than its column is cut to the column's width.
void gravaLinhas(TZvmdad& dad, const QList<GravacaoParametro>& gravacoes);

}  // namespace zv
