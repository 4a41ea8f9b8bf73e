// Deletion of the work group's data from the main window: the five kind
// buttons of the page "Conversão" and the page "Exclusões".
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "converter/engine/exclusoes.h"
#include "converter/window/aplicacao.h"
#include "converter/window/paginaconversao.h"
#include "converter/window/paginaexclusoes.h"
#include "converter/window/zvuini.h"
#include "general/messages.h"
#include "platform/widgets/zeroedit.h"

namespace zv {

namespace {

// The answers of Mostra_Pergunta; passing kNao makes "No" the default, and a deletion goes ahead
// only on an answer equal to kSim.
const QString kSim = QStringLiteral("S");
const QString kNao = QStringLiteral("N");

// A progress label shown at once, and emptied when the deletion ends, also
// when it fails.
class Aguarde {
  public:
    // Holds the label without owning it; the label must outlive the object.
    explicit Aguarde(QLabel* rotulo) : rotulo_(rotulo) {}
    // Runs when the scope ends, also when a deletion raises, so the label never keeps a stale
    // "wait" text.
    ~Aguarde() { mostra({}); }
    void mostra(const QString& texto) {
        rotulo_->setText(texto);
        rotulo_->repaint();
    }

  private:
    QLabel* rotulo_;
};

}  // namespace

void Tzvfini::ligaExclusoes() {
    // Each button's handler runs inside executaProtegido, so a failure is shown in the message
    // dialog and does not leave the slot.
    const auto liga = [this](QPushButton* botao, void (Tzvfini::*handler)()) {
        connect(botao, &QPushButton::clicked, this,
                [this, handler] { executaProtegido([this, handler] { (this->*handler)(); }); });
    };
    PaginaConversao& c = *paginaConversao;
    liga(c.BtExcGer, &Tzvfini::BtExcGerClick);
    liga(c.BtExcPar, &Tzvfini::BtExcParClick);
    liga(c.BtExcCad, &Tzvfini::BtExcCadClick);
    liga(c.BtExcDig, &Tzvfini::BtExcDigClick);
    liga(c.BtExcCal, &Tzvfini::BtExcCalClick);
    liga(paginaExclusoes->BtExcEmp, &Tzvfini::BtExcEmpClick);
    liga(paginaExclusoes->BitBtn1, &Tzvfini::BitBtn1Click);
}

// Each call builds a new Exclusoes over the five data modules.
Exclusoes Tzvfini::exclusoes() {
    return Exclusoes(Modulos{app_.Zvmdad, app_.ZvmTab, app_.zvmtab2, app_.ZvmCad, app_.ZvmMov});
}

// ---- by kind ----

void Tzvfini::excluiTipo(const TipoExclusao& tipo, const TipoExclusao* seguinte) {
    Exclusoes exclusao = exclusoes();
    // The connection is checked before the operator is asked anything.
    exclusao.checaConexao();
    {
        Aguarde aguarde(paginaConversao->LbAguarde);
        // The second kind is offered only after the first was confirmed and deleted; declining the
        // first skips both.
        if (Mostra_Pergunta(tipo.pergunta, kNao) == kSim) {
            aguarde.mostra(tipo.aguarde);
            exclusao.excluiDadosDoTipo(tipo);
            if (seguinte && Mostra_Pergunta(seguinte->pergunta, kNao) == kSim) {
                aguarde.mostra(seguinte->aguarde);
                exclusao.excluiDadosDoTipo(*seguinte);
            }
        }
    }
    // Reached only when no deletion raised; it then sets "Converter" again from the connection
    // state.
    habilitaConverter();
}

void Tzvfini::BtExcGerClick() {
    // A kind that fails raises, and the kinds after it are not asked.
    BtExcParClick();
    // A "No" returns normally, so each later kind is still asked in turn.
    BtExcCadClick();
    BtExcDigClick();
    BtExcCalClick();
}

void Tzvfini::BtExcParClick() {
    // Deleting the parameters then offers to delete the accounting data too.
    excluiTipo(exclusoes::kParametros, &exclusoes::kContabilizacao);
}

void Tzvfini::BtExcCadClick() {
    excluiTipo(exclusoes::kCadastros);
}

void Tzvfini::BtExcDigClick() {
    excluiTipo(exclusoes::kDigitado);
}

void Tzvfini::BtExcCalClick() {
    excluiTipo(exclusoes::kFinanceiro);
}

// ---- one company ----

void Tzvfini::BtExcEmpClick() {
    PaginaExclusoes& p = *paginaExclusoes;
    const QList<QCheckBox*> caixas = p.tiposEmpresa();
    // With no box ticked it returns before checking the connection.
    if (std::none_of(caixas.begin(), caixas.end(), [](QCheckBox* c) { return c->isChecked(); }))
        return;
    Exclusoes exclusao = exclusoes();
    exclusao.checaConexao();
    // The company code is filled out to the edit's length before it is used.
    const QString empresa = widgets::ZeroEdit::filled(p.EdExcEmp->text(), p.EdExcEmp->length());
    // The box's position also selects its entry in kEmpresa, so both lists must stay in the same
    // order.
    for (int tipo = 0; tipo < caixas.size(); ++tipo) {
        if (!caixas[tipo]->isChecked()) continue;
        if (Mostra_Pergunta(exclusoes::kEmpresa.at(tipo).pergunta, kNao) == kSim)
            exclusao.excluiEmpresa(tipo, empresa);  // a failure leaves its box ticked
        caixas[tipo]->setChecked(false);
    }
}

// ---- one table ----

void Tzvfini::BitBtn1Click() {
    PaginaExclusoes& p = *paginaExclusoes;
    const QString texto = p.EdNomTab->text();
    // An empty name does nothing.
    if (texto.isEmpty()) return;
    Exclusoes exclusao = exclusoes();
    exclusao.checaConexao();
    QString tabela;
    try {
        // A name that is refused is shown as a warning and the focus goes back to the name; the
        // error does not reach the protected handler.
        tabela = exclusao.checaTabela(texto);
    } catch (const Error& e) {
        Mostra_Aviso(e.message(), kSim);
        p.EdNomTab->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Mostra_Pergunta(Exclusoes::comandoTabela(tabela) + QStringLiteral(". Confirma ?"), kNao) !=
        kSim)
        return;
    {
        Aguarde aguarde(p.LbExcluindo);
        aguarde.mostra(QStringLiteral("Aguarde... Excluindo"));
        // The label shows "Aguarde... Excluindo" only while this runs.
        exclusao.excluiTabela(tabela);
    }
    // Reached only when the deletion succeeded, since a failure raises past it.
    p.EdNomTab->setFocus(Qt::OtherFocusReason);
}

}  // namespace zv
