#pragma once

namespace zv {

// The treatments that take a line away from the generic field loop, or that
// the record processing and the run call at fixed points, grouped by the
// writer folder that implements them. The conversion calls them on the run
// state; each does nothing until its writer fills it in.

// The employee register's writers (converter/writers/cadastro).
class TratamentosCadastro {
  public:
    virtual ~TratamentosCadastro() = default;
    // Service-taker translation: Empresa_Tomador and Codigo_Tomador_Conv in,
    // Codigo_Tomador_Conv out (the parameter and keyed-in movement keys).
    virtual void checa_conversao_tomador() {}
};

// The movement writers (converter/writers/movimento).
class TratamentosMovimento {
  public:
    virtual ~TratamentosMovimento() = default;
    // A fixed-item line of the company-wide employee "9999999".
    virtual void Tratamento_Especial_ZVCFIX() {}
    // A fixed-item line of an hour-class item: KORVE, BALTRO.
    virtual void Tratamento_Especial_ZVCFIX_HORA_AULA() {}
    virtual void Tratamento_Especial_ZVCFIX_HORA_AULA_2() {}
    // A keyed-in movement line, a financial movement line.
    virtual void Tratamento_Especial_ZVMDIG() {}
    virtual void Tratamento_Especial_ZVMFIN() {}
    // Writes what is pending of the keyed-in, the financial movement: at a
    // company change, on leaving record "82" and at the end of their file;
    // the financial one also before each commit of the run, so that a commit
    // holds whole lines.
    virtual void Checa_DigGra() {}
    virtual void Checa_FinGra() {}
    // Financial rows counted as written that still wait for their batch,
    // not yet sent to the database.
    virtual int pendentesFinanceiro() const { return 0; }
    // TAVRINDADOS: renumbers the employee read (Cadastro_Lido) and detects
    // company changes in its place.
    virtual void Especial1_CODCAD() {}
    // KORVE: a price line (record "40") of the keyed-in file not selected.
    virtual void Trata_Registro_Precos_FPADIG() {}
};

}  // namespace zv
