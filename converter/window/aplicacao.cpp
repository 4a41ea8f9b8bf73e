#include "converter/window/aplicacao.h"

#include "general/falhas.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"

namespace zv {

Aplicacao::Aplicacao()
    : Zvfini(*this),
      ZvmTab(&Zvmdad.SGDBZolvanD),
      zvmtab2(&Zvmdad.SGDBZolvanD),
      ZvmCad(&Zvmdad.SGDBZolvanD),
      ZvmMov(&Zvmdad.SGDBZolvanD) {
    // A change of work group closes every view of the data database.
    for (DataModule* modulo :
         std::initializer_list<DataModule*>{&ZvmTab, &zvmtab2, &ZvmCad, &ZvmMov})
        Zvmdad.registraModulo(modulo);
}

void Aplicacao::mostraRecusa(const ds::Failure& f) {
    Mostra_Aviso(Falha_Recusa(QStringLiteral("Gravação recusada em"), f.table, f.key, f.message),
                 QStringLiteral("S"));
}

}  // namespace zv
