#pragma once

#include <QString>

namespace zv {

// The five export files, in the fixed order of every run.
enum class Passo { Parametro, Cadastro, CadMensal, Digitado, Calculado };
inline constexpr int kPassos = 5;

// The main window's controls as they stand when "Converter" is pressed. The
// window copies them here and the run works on this copy only, so nothing
// the operator does during the run changes it. Each member is named after the
// control it copies; texts are the controls' texts as shown.
struct RunSettings {
    // page "Conversão"
    QString EdGrupoArq;        // work group, as listed
    QString EdDirTxt;          // folder of the export files
    QString EdDirErr;          // error file
    QString EdCnvEmp;          // company selection ("GERAL" or codes and ranges)
    QString EdCnvFun;          // employee selection
    QString EdPerIni;          // first period, "mm/yyyy"
    QString EdPerFin;          // last period, "mm/yyyy"
    bool CkParametro = false;  // "FpaTab.TXT"
    bool CkCadastro = false;   // "FpaCad.TXT"
    bool CkCadMensal = false;  // "FpaCds.TXT"
    bool CkDigitado = false;   // "FpaDig.TXT"
    bool Ckcalculado = false;  // "FpaMov.TXT"

    // page "Gerais"
    int RgTabCAUDEM = 0;  // item chosen: 0 "Modelo Padrão - CAUDEM1", 1 "Modelo Antigo  - CAUDEM2"
    QString EdTabVer;     // pay-item table code
    QString EdTabBen;     // benefit table code
    QString EdNivTom;     // text of the chosen service-taker level item; empty when none is chosen
    QString EdResPar;     // partial-termination payroll codes
    bool CkDisFer = false;  // vacation distribution
    QString EdIniFer;       // first period of the distribution, "mm/yyyy"
    QString EdFolFer;       // vacation payroll codes
    QString EdVerAbo;       // pay items of the vacation cash bonus
    bool CKEliDVC = false;  // drop the check digit of employee codes
    bool CkEliNVS = false;  // drop salary levels up to EdPerNVS
    QString EdPerNVS;       // "mm/yyyy"

    // page "Padrões": defaults of new companies and employees
    int CkREGIRF = 1;  // item chosen: 0 "Não Controla", 1 "Por Competência", 2 "Por Caixa"
    bool CkIRADTO = false;
    bool CkCALPRV = false;
    bool CkADTSAL = false;
    bool CkPERICU = false;
    bool CkINSALU = false;
    bool CkADINOT = false;
    bool CkASSIDU = false;
    bool CkPRODUT = false;
    bool CkVTRANS = false;

    bool marcado(Passo passo) const {
        switch (passo) {
            case Passo::Parametro:
                return CkParametro;
            case Passo::Cadastro:
                return CkCadastro;
            case Passo::CadMensal:
                return CkCadMensal;
            case Passo::Digitado:
                return CkDigitado;
            case Passo::Calculado:
                return Ckcalculado;
        }
        return false;
    }
};

}  // namespace zv
