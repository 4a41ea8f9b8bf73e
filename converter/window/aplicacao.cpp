#include "converter/window/aplicacao.h"

#include "general/falhas.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"

namespace zv {

Aplicacao::Aplicacao()
    : janela_(std::make_unique<Tzvfini>(*this)),
      Zvfini(*janela_),
      ZvmTab(&Zvmdad.SGDBZolvanD),
      zvmtab2(&Zvmdad.SGDBZolvanD),
      ZvmCad(&Zvmdad.SGDBZolvanD),
      ZvmMov(&Zvmdad.SGDBZolvanD) {
    // A change of work group closes every view of the data database.
    for (DataModule* modulo :
         std::initializer_list<DataModule*>{&ZvmTab, &zvmtab2, &ZvmCad, &ZvmMov})
        Zvmdad.registraModulo(modulo);
    // A change the database refuses is never silent: outside a run the
    // message dialog shows it (a run sends it to the error file instead).
    ds::setFailureSink([](const ds::Failure& f) {
        Mostra_Aviso(
            Falha_Recusa(QStringLiteral("Gravação recusada em"), f.table, f.key, f.message),
            QStringLiteral("S"));
    });
}

Aplicacao::~Aplicacao() {
    janela_.reset();
    ds::setFailureSink({});
}

}  // namespace zv
