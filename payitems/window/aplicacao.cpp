#include "payitems/window/aplicacao.h"

#include "general/falhas.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"

namespace zv {

AplicacaoVer::AplicacaoVer() : janela_(std::make_unique<TZvfVer>(*this)), ZvfVer(*janela_) {
    // A change the database refuses is never silent.
    ds::setFailureSink([](const ds::Failure& f) {
        Mostra_Aviso(
            Falha_Recusa(QStringLiteral("Gravação recusada em"), f.table, f.key, f.message),
            QStringLiteral("S"));
    });
}

AplicacaoVer::~AplicacaoVer() {
    janela_.reset();
    ds::setFailureSink({});
}

}  // namespace zv
