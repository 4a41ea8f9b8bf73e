#include "payitems/window/aplicacao.h"

#include "general/falhas.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"

namespace zv {

AplicacaoVer::AplicacaoVer() : ZvfVer(*this) {
    // A change the database refuses is never silent.
    ds::setFailureSink([](const ds::Failure& f) {
        Mostra_Aviso(
            Falha_Recusa(QStringLiteral("Gravação recusada em"), f.table, f.key, f.message),
            QStringLiteral("S"));
    });
}

AplicacaoVer::~AplicacaoVer() {
    ds::setFailureSink({});
}

}  // namespace zv
